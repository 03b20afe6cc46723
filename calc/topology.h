// The three converter topologies, each described once: its place and caption in the selector,
// its name on the command line, its formulas, what each of the fourteen result slots shows under
// which caption, and which flux must stay below the core's saturation. Everything else about a
// topology is derived from its description.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// The items of the topology selector, in order.
enum class Topology { Flyback, Forward, Bridge };

inline constexpr int kTopologyCount = 3;

// The result slots are the boxes Edit11..Edit24 under Label11..Label24.
inline constexpr int kSlotCount = 14;

enum class SlotKind {
  Result,     // the box shows the named result
  Blank,      // the box is emptied: the topology does not compute what its caption names
  Untouched,  // the box keeps whatever it showed
  Hidden,     // the box is hidden and emptied, under an empty caption
};

struct ResultSlot {
  std::string_view caption;  // UTF-8; empty for a hidden slot
  SlotKind kind = SlotKind::Hidden;
  ResultField result = nullptr;  // for SlotKind::Result only
};

using ResultSlots = std::array<ResultSlot, kSlotCount>;

// The tooltip of each slot's box (UTF-8), empty for none, slot 1 first. A box keeps its hint
// whatever topology relabels it, so the hint belongs to the slot, not to a caption.
extern const std::array<std::string_view, kSlotCount> kSlotHints;

// The flux density a design reaches at its peak: a computed result, or an input where the
// formulas take it as given. Exactly one of the two is set.
struct PeakFluxSource {
  double DesignInputs::*input = nullptr;
  ResultField result = nullptr;
};

struct TopologyDescription {
  Topology topology;
  std::string_view name;     // on the command line and in CSV and JSON
  std::string_view caption;  // the selector's item (UTF-8)
  DesignResults (*results)(const DesignInputs&);
  std::span<const ResultFormula> formulas;  // how results computes each result, for reports
  ResultSlots resultSlots;  // slot 1 (Edit11) first
  PeakFluxSource peakFlux;  // what a saturation check compares with the core's limit
  // Derived from the slots: whether each named result of kResultColumns is computed.
  std::array<bool, kResultCount> computes;
};

// In selector order: kTopologies[i] is item i.
extern const std::array<TopologyDescription, kTopologyCount> kTopologies;

inline const TopologyDescription& DescriptionOf(Topology topology) {
  return kTopologies[static_cast<std::size_t>(topology)];
}

// 0 is Flyback, 1 is Forward; any other item index selects Bridge, as the selector's last
// item is the default of its handler.
Topology TopologyFromItemIndex(int itemIndex);

// A topology's name, or its selector item number as text ("0", "1", "2"); nullopt otherwise.
std::optional<Topology> TopologyFromName(std::string_view name);

// What TopologyFromName accepts, for messages: "flyback, forward, bridge, 0, 1 or 2", the last
// two joined by orWord ("或" gives "..., 1 或 2" for the windows).
std::string AcceptedTopologyNames(std::string_view orWord = "or");

// The named results of the topology's formulas, all evaluated before this returns.
DesignResults CalcResults(Topology topology, const DesignInputs& inputs);

}  // namespace torvex
