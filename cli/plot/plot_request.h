// What a run asked to be drawn: the chart file, the quantities along y, which axes are
// logarithmic; checked before any design is calculated.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "options/command_line.h"
#include "plot/plot_quantity.h"

namespace torvex::cli {

struct PlotRequest {
  std::string file;
  std::vector<PlotQuantity> quantities;  // at most two units among them
  bool logX = false;
  bool logY = false;
};

// nullopt when the line asks for no chart; a usage message when it asks for one it cannot have:
// --plot-y or --plot-log without --plot, --plot without --plot-y, a file that ends in neither
// .svg nor .png, more than two sweeps, a first sweep of names (a topology, a core) rather than
// numbers, a logarithmic x over a sweep that reaches zero or below, an unknown quantity, or
// quantities of more than two units.
std::variant<std::optional<PlotRequest>, std::string> ReadPlotRequest(const CommandLine& line);

}  // namespace torvex::cli
