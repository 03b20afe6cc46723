// Writing a chart with the chart module, which brings Qt Gui and Svg into the program only when a
// chart is written.
#pragma once

#include <optional>
#include <string>

#include "chart.h"

namespace torvex::plot {

// Writes the chart to path (UTF-8) at width by height pixels with the module of the program's
// module folder. nullopt on success; otherwise what went wrong and whether the module itself is
// missing rather than the file unwritable.
struct ChartFailure {
  std::string message;
  bool moduleMissing = false;
};
std::optional<ChartFailure> WriteChartWithModule(const Chart& chart, const std::string& path, int width, int height);

}  // namespace torvex::plot
