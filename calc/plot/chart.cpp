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

std::vector<WarningRange> WarnedRanges(std::vector<WarnedDesign> designs) {
  std::sort(designs.begin(), designs.end(), [](const WarnedDesign& a, const WarnedDesign& b) { return a.x < b.x; });
  std::vector<WarningRange> ranges;
  const std::pair<bool WarnedDesign::*, WarningKind> kinds[] = {{&WarnedDesign::saturation, WarningKind::Saturation},
                                                                {&WarnedDesign::doesNotFit, WarningKind::DoesNotFit}};
  for (const auto& [warns, kind] : kinds) {
    for (std::size_t i = 0; i < designs.size();) {
      if (!(designs[i].*warns)) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j + 1 < designs.size() && designs[j + 1].*warns) ++j;
      const double from = i > 0 ? (designs[i - 1].x + designs[i].x) / 2 : designs[i].x;
      const double to = j + 1 < designs.size() ? (designs[j].x + designs[j + 1].x) / 2 : designs[j].x;
      ranges.push_back({from, to, WarningLabel(kind), kind});
      i = j + 1;
    }
  }
  return ranges;
}

}  // namespace torvex::plot
