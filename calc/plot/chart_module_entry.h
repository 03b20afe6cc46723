// The one entry point of the chart module: the chart drawing needs Qt, so torvex-calc loads it
// only when a run asks for a chart, and every other run starts without Qt's libraries.
#pragma once

#include "chart.h"

namespace torvex::plot {

// The module's file name, as the build and the package lay it out.
inline constexpr const char* kChartModuleName = "libtorvex_chart.so";

// The entry point, by this name and type: 0 with the chart written to path (UTF-8) at width by
// height pixels, whole or not at all; another value with a message of at most capacity bytes,
// ending with a NUL, in message.
inline constexpr const char* kWriteChartSymbol = "torvex_write_chart";
using WriteChartFunction = int (*)(const Chart* chart, const char* path, int width, int height, char* message,
                                   unsigned long capacity);

}  // namespace torvex::plot
