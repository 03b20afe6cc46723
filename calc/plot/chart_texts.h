// The chart's own words, the same in the command line's pictures and in the window.
#pragma once

#include <cstddef>
#include <string>

#include "chart.h"

namespace torvex::plot {

// The usual label of a warning range: "饱和" (the flux exceeds the core's limit), "绕不下" (the
// windings do not fit the window), "警告" for any other.
std::string WarningLabel(WarningKind kind);

// The note for designs that ended in a complaint or an error: "3 个设计无结果"; empty for 0.
std::string UnfinishedDesignsNote(std::size_t count);

// The label of the marked point: "当前设计".
std::string CurrentDesignLabel();

}  // namespace torvex::plot
