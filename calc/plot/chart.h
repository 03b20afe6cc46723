// What a chart of a sweep of designs shows, as plain data: axes, series with gaps, warning
// ranges, the current design and a note. Texts are UTF-8; drawing them is the painter's job.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvex::plot {

enum class AxisScale { Linear, Logarithmic };

struct Axis {
  std::string name;  // the quantity, such as "频率"
  std::string unit;  // such as "kHz"; empty for a pure number
  AxisScale scale = AxisScale::Linear;
};

enum class YAxisSide { Left, Right };

// One design of the sweep. A design without a value (it ended in a complaint or an error) has
// no y and breaks the line there; it is never drawn as zero.
struct Point {
  double x = 0;
  std::optional<double> y;
};

struct Series {
  std::string name;  // the legend's entry
  YAxisSide axis = YAxisSide::Left;
  std::vector<Point> points;  // drawn in this order, joined where neighbours both have a y
};

// What a shaded range of x warns of; each kind has its own shade.
enum class WarningKind { Saturation, DoesNotFit, Other };

// The designs whose x lies from `from` to `to` (either order) carry this warning.
struct WarningRange {
  double from = 0;
  double to = 0;
  std::string label;  // such as "饱和" or "绕不下"; see chart_texts.h
  WarningKind kind = WarningKind::Other;
};

// The current design, marked among the others.
struct MarkedPoint {
  double x = 0;
  double y = 0;
  YAxisSide axis = YAxisSide::Left;
  std::string label;  // beside the mark; may be empty
};

struct Chart {
  std::string title;
  Axis x;
  Axis leftY;
  std::optional<Axis> rightY;  // for a second quantity of another unit
  std::vector<Series> series;
  std::vector<WarningRange> warnings;
  std::optional<MarkedPoint> marked;
  std::string note;  // such as "3 个设计无结果"; empty for none
  char decimalMark = '.';  // of every number the chart writes
};

// The caption of an axis: "name (unit)", or the name alone when it has no unit.
std::string AxisCaption(const Axis& axis);

// The index ranges [first, second) of a series' points that are drawn as one unbroken line:
// neighbours that both have a finite x and y. A point without a y, or with a value that is not
// finite, belongs to none and separates the runs around it. A run may be a single point.
std::vector<std::pair<std::size_t, std::size_t>> UnbrokenRuns(const Series& series);

// A design of a sweep as its warnings shade the chart.
struct WarnedDesign {
  double x = 0;
  bool saturation = false;
  bool doesNotFit = false;
};

// The ranges of x whose designs all carry a warning, saturation's first, then does-not-fit's:
// each range reaches half-way to the designs beside it, so that a single warned design still
// shows as a band; the first and last designs bound it. Labelled with WarningLabel(kind).
std::vector<WarningRange> WarnedRanges(std::vector<WarnedDesign> designs);

}  // namespace torvex::plot
