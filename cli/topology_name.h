// Topologies as users name them on the command line and in CSV files.
#pragma once

#include <optional>
#include <string_view>

#include "topology.h"

namespace torvex::cli {

// "flyback", "forward" or "bridge", or the selector's item numbers "0", "1", "2".
std::optional<Topology> TopologyFromName(std::string_view name);

}  // namespace torvex::cli
