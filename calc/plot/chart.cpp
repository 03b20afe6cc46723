// The small rules of the chart model that every reader of it shares.
#include "chart.h"

#include <algorithm>
#include <cmath>

#include "chart_texts.h"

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

std::vector<WarningRange> WarnedRanges(std::vector<std::pair<double, bool>> designs, WarningKind kind) {
  std::sort(designs.begin(), designs.end());
  std::vector<WarningRange> ranges;
  for (std::size_t i = 0; i < designs.size();) {
    if (!designs[i].second) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 1 < designs.size() && designs[j + 1].second) ++j;
    const double from = i > 0 ? (designs[i - 1].first + designs[i].first) / 2 : designs[i].first;
    const double to = j + 1 < designs.size() ? (designs[j].first + designs[j + 1].first) / 2 : designs[j].first;
    ranges.push_back({from, to, WarningLabel(kind), kind});
    i = j + 1;
  }
  return ranges;
}

}  // namespace torvex::plot
