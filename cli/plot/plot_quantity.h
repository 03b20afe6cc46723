// What a chart can draw of a design: a named result, a build-out figure or a winding's figure,
// each with the caption the window writes for it, its unit, and how to read it from a report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "evaluate_design.h"
#include "topology.h"

namespace torvex::cli {

struct PlotQuantity {
  std::string name;     // as reports and CSV headers name it: "Turns", "TotalLoss", "PrimaryStrands"
  std::string caption;  // UTF-8, with its unit as the window writes captions: "初级匝数N(T)"
  std::string unit;     // what decides which y axis it goes on; empty for a ratio or a count
  // The figure of a design, or nullopt where it has none: a complaint, an error, a result the
  // design's topology does not compute, a build-out that was refused or gives no such figure.
  std::function<std::optional<double>(const DesignReport&)> value;
};

// The quantity of a CSV name: a result of kResultColumns (captioned as the topology's window
// captions it), a build-out figure, or a winding's ("Primary..." or "SecondaryN...", N up to
// outputs) when the run builds designs out; otherwise a message that lists what may be drawn.
std::variant<PlotQuantity, std::string> FindPlotQuantity(std::string_view name, Topology topology, int outputs);

}  // namespace torvex::cli
