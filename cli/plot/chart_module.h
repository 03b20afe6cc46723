// Finding the chart module and drawing a chart with it.
#pragma once

#include <optional>
#include <string>

#include "chart.h"
#include "chart_module_entry.h"

namespace torvex::cli {

// Writes the chart with the module found beside the running program, or where the package puts
// it (TORVEX_CHART_MODULE_DIR relative to the program). nullopt on success; otherwise what went
// wrong and whether the module itself is missing (EX_UNAVAILABLE) rather than the file unwritable.
struct ChartFailure {
  std::string message;
  bool moduleMissing = false;
};
std::optional<ChartFailure> WriteChartWithModule(const plot::Chart& chart, const std::string& path, int width,
                                                 int height);

}  // namespace torvex::cli
