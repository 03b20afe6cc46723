// Where everything of a chart goes in a picture of a given size: the plot rectangle inside
// margins for tick labels, axis captions, legend, title and note, the ticks of each axis and
// the mapping between data and pixels. Texts are measured by the caller, who draws them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "axis_mapping.h"
#include "chart.h"

namespace torvex::plot {

// Gaps of the layout, in pixels; the painter draws the ticks and the texts beside them with
// the same numbers.
inline constexpr double kPadding = 10;     // between the picture's edge and anything drawn
inline constexpr double kTextGap = 4;      // between a text and what it belongs to
inline constexpr double kTickLength = 5;   // outwards from the plot's frame
inline constexpr double kLegendSampleLength = 24;
inline constexpr double kLegendEntryGap = 16;

// How big the chart's texts are in the fonts they are drawn with.
struct TextMeasure {
  double lineHeight = 0;       // of every text but the title
  double titleLineHeight = 0;  // of the title
  std::function<double(const std::string&)> widthOf;  // advance of a UTF-8 text, not the title
};

struct PixelRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

inline double RightOf(const PixelRect& r) { return r.left + r.width; }
inline double BottomOf(const PixelRect& r) { return r.top + r.height; }

struct TickMark {
  double value = 0;
  double pixel = 0;      // along its axis: x for the x axis, y for a y axis
  bool major = false;    // a grid line goes across the plot here
  std::string label;     // TickLabel(value); empty where no text is shown
};

struct AxisLayout {
  AxisMapping mapping;
  std::vector<TickMark> ticks;  // ascending by value
  std::string caption;          // AxisCaption
  // Where the caption goes. A y axis caption is turned upright: it reads along the box's
  // height, from the bottom on the left side and from the top on the right side.
  PixelRect captionBox;
};

struct LegendEntry {
  std::size_t series = 0;  // index into Chart::series
  PixelRect sample;        // a line sample across its middle
  PixelRect text;          // the name; a name wider than this is cut short by the painter
};

struct ChartGeometry {
  double width = 0;
  double height = 0;
  PixelRect plot;
  PixelRect title;  // zero height without a title
  AxisLayout x;
  AxisLayout left;
  std::optional<AxisLayout> right;  // present when the chart has a right y axis
  std::vector<LegendEntry> legend;  // empty with fewer than two series
  PixelRect note;                   // zero height without a note
};

struct ChartRefused {
  std::string reason;  // an English sentence fragment, such as "the x axis: a logarithmic ..."
};

// The geometry of a chart drawn into width x height pixels. Each axis spans its data (every
// point's x, every finite y on that side, the marked point), widened to whole ticks; an axis
// without data spans 0 to 1, or 1 to 10 when logarithmic. Warning ranges do not widen the x
// axis; they are cut to it. Tick labels that would touch their neighbours are thinned out to
// every 2nd, 3rd ... label. Refused: an axis whose ticks are refused (see axis_ticks.h), a
// series on the right axis of a chart that has none, a picture too small for a plot of at least
// 40 x 30 pixels.
std::variant<ChartGeometry, ChartRefused> LayOutChart(const Chart& chart, double width, double height,
                                                      const TextMeasure& measure);

}  // namespace torvex::plot
