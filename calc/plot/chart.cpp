// The small rules of the chart model that every reader of it shares.
#include "chart.h"

#include <cmath>

namespace torvex::plot {

std::string AxisCaption(const Axis& axis) {
  if (axis.unit.empty()) return axis.name;
  return axis.name + " (" + axis.unit + ")";
}

std::vector<std::pair<std::size_t, std::size_t>> UnbrokenRuns(const Series& series) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  const auto drawable = [](const Point& p) { return std::isfinite(p.x) && p.y && std::isfinite(*p.y); };
  std::size_t i = 0;
  while (i < series.points.size()) {
    if (!drawable(series.points[i])) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < series.points.size() && drawable(series.points[i])) ++i;
    runs.emplace_back(first, i);
  }
  return runs;
}

}  // namespace torvex::plot
