#include "topology_name.h"

namespace torvex::cli {

std::optional<Topology> TopologyFromName(std::string_view name) {
  if (name == "flyback" || name == "0") return Topology::Flyback;
  if (name == "forward" || name == "1") return Topology::Forward;
  if (name == "bridge" || name == "2") return Topology::Bridge;
  return std::nullopt;
}

}  // namespace torvex::cli
