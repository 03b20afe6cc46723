// The chart painter: everything is placed by the layout, so this file only chooses pens,
// brushes and fonts and draws in order from the back to the front.
#include "paint_chart.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "chart_font.h"
#include "chart_layout.h"

namespace torvex::plot {
namespace {

constexpr std::size_t kDottedSeriesPoints = 30;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kFrame(0x60, 0x60, 0x60);
const QColor kMajorGrid(0xd8, 0xd8, 0xd8);
const QColor kMinorGrid(0xe8, 0xe8, 0xe8);
const QColor kNoteInk(0x60, 0x60, 0x60);
const QColor kMarkInk(0xb0, 0x00, 0x00);

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QRectF Rect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

// Shade and ink of each warning kind: a pale fill that leaves the lines readable, a label in
// the same hue, darker.
struct WarningLook {
  QColor fill;
  QColor ink;
};

WarningLook LookOf(WarningKind kind) {
  switch (kind) {
    case WarningKind::Saturation:
      return {QColor(0xe0, 0x40, 0x40, 0x38), QColor(0xa0, 0x10, 0x10)};
    case WarningKind::DoesNotFit:
      return {QColor(0xf0, 0xa0, 0x20, 0x48), QColor(0x90, 0x58, 0x00)};
    case WarningKind::Other:
      break;
  }
  return {QColor(0x70, 0x70, 0x90, 0x30), QColor(0x40, 0x40, 0x60)};
}

// A value's pixel held to the plot: a warning range may reach past the axis, and on a
// logarithmic axis a value at or below zero lies beyond its low end.
double HeldToPlot(const AxisMapping& axis, double value) {
  const double low = std::min(axis.pixelLow, axis.pixelHigh);
  const double high = std::max(axis.pixelLow, axis.pixelHigh);
  double pixel = PixelOf(axis, value);
  if (std::isnan(pixel)) pixel = axis.pixelLow;
  return std::clamp(pixel, low, high);
}

// Limits of a warning range on the plot; false when it lies off the axis altogether.
bool WarningBand(const ChartGeometry& g, const WarningRange& warning, double& left, double& right) {
  const double from = std::min(warning.from, warning.to);
  const double to = std::max(warning.from, warning.to);
  if (PixelOf(g.x.mapping, to) < g.plot.left || PixelOf(g.x.mapping, from) > RightOf(g.plot)) return false;
  left = HeldToPlot(g.x.mapping, from);
  right = HeldToPlot(g.x.mapping, to);
  if (right - left < 2) {
    // A range of one design is still a visible band.
    const double middle = (left + right) / 2;
    left = std::max(g.plot.left, middle - 1);
    right = std::min(RightOf(g.plot), middle + 1);
  }
  return true;
}

void PaintWarningShades(QPainter& painter, const ChartGeometry& g, const Chart& chart) {
  for (const WarningRange& warning : chart.warnings) {
    double left = 0;
    double right = 0;
    if (WarningBand(g, warning, left, right)) {
      painter.fillRect(QRectF(left, g.plot.top, right - left, g.plot.height), LookOf(warning.kind).fill);
    }
  }
}

// The labels go over the lines, each at its band's top, on a veil that keeps it readable and
// inside the plot when the band is narrower than the label.
void PaintWarningLabels(QPainter& painter, const ChartGeometry& g, const Chart& chart) {
  const QFontMetricsF metrics(painter.font());
  for (const WarningRange& warning : chart.warnings) {
    double left = 0;
    double right = 0;
    if (warning.label.empty() || !WarningBand(g, warning, left, right)) continue;
    const QString label = Text(warning.label);
    const double width = metrics.horizontalAdvance(label) + 2 * kTextGap;
    const double centre = std::clamp((left + right) / 2, g.plot.left + width / 2 + 1, RightOf(g.plot) - width / 2 - 1);
    const QRectF box(centre - width / 2, g.plot.top + kTextGap, width, metrics.height());
    painter.fillRect(box, QColor(255, 255, 255, 0xc0));
    painter.setPen(LookOf(warning.kind).ink);
    painter.drawText(box, Qt::AlignCenter, label);
  }
}

void PaintGrid(QPainter& painter, const ChartGeometry& g) {
  for (bool major : {false, true}) {
    painter.setPen(QPen(major ? kMajorGrid : kMinorGrid, 1));
    for (const TickMark& tick : g.x.ticks) {
      if (tick.major == major) painter.drawLine(QPointF(tick.pixel, g.plot.top), QPointF(tick.pixel, BottomOf(g.plot)));
    }
    for (const TickMark& tick : g.left.ticks) {
      if (tick.major == major) painter.drawLine(QPointF(g.plot.left, tick.pixel), QPointF(RightOf(g.plot), tick.pixel));
    }
  }
}

// With two y axes, a caption takes the colour of its axis's series when the axis has only one,
// which tells the reader which line to read against it.
QColor CaptionInk(const Chart& chart, YAxisSide side) {
  if (!chart.rightY) return kInk;
  std::optional<std::size_t> only;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    if (chart.series[i].axis != side) continue;
    if (only) return kInk;
    only = i;
  }
  return only ? SeriesColor(*only) : kInk;
}

void PaintAxes(QPainter& painter, const ChartGeometry& g, const Chart& chart) {
  const QFontMetricsF metrics(painter.font());
  const double lineHeight = metrics.height();
  painter.setPen(QPen(kFrame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(Rect(g.plot));
  const double bottom = BottomOf(g.plot);
  const double right = RightOf(g.plot);
  // Unlabelled ticks are drawn shorter.
  const auto length = [](const TickMark& tick) { return tick.major ? kTickLength : kTickLength / 2; };
  for (const TickMark& tick : g.x.ticks) {
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(QPointF(tick.pixel, bottom), QPointF(tick.pixel, bottom + length(tick)));
    if (tick.label.empty()) continue;
    painter.setPen(kInk);
    painter.drawText(QRectF(tick.pixel - 200, bottom + kTickLength + kTextGap, 400, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, Text(tick.label));
  }
  for (const TickMark& tick : g.left.ticks) {
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(QPointF(g.plot.left - length(tick), tick.pixel), QPointF(g.plot.left, tick.pixel));
    if (tick.label.empty()) continue;
    painter.setPen(kInk);
    painter.drawText(QRectF(0, tick.pixel - lineHeight / 2, g.plot.left - kTickLength - kTextGap, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, Text(tick.label));
  }
  if (g.right) {
    for (const TickMark& tick : g.right->ticks) {
      painter.setPen(QPen(kFrame, 1));
      painter.drawLine(QPointF(right, tick.pixel), QPointF(right + length(tick), tick.pixel));
      if (tick.label.empty()) continue;
      painter.setPen(kInk);
      const double left = right + kTickLength + kTextGap;
      painter.drawText(QRectF(left, tick.pixel - lineHeight / 2, g.width - left, lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, Text(tick.label));
    }
  }

  painter.setPen(kInk);
  painter.drawText(Rect(g.x.captionBox), Qt::AlignCenter, Text(g.x.caption));
  // Upright captions: the left one reads upwards, the right one downwards, both centred on
  // their box.
  const auto upright = [&](const AxisLayout& axis, YAxisSide side, double degrees) {
    const QRectF box = Rect(axis.captionBox);
    painter.save();
    painter.setPen(CaptionInk(chart, side));
    painter.translate(box.center());
    painter.rotate(degrees);
    const QString caption = QFontMetricsF(painter.font()).elidedText(Text(axis.caption), Qt::ElideRight, box.height());
    painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter, caption);
    painter.restore();
  };
  upright(g.left, YAxisSide::Left, -90);
  if (g.right) upright(*g.right, YAxisSide::Right, 90);
}

QPen SeriesPen(std::size_t index, YAxisSide side, bool twoAxes) {
  QPen pen(SeriesColor(index), 2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (twoAxes && side == YAxisSide::Right) pen.setStyle(Qt::DashLine);
  return pen;
}

const AxisMapping& YMappingOf(const ChartGeometry& g, YAxisSide side) {
  return side == YAxisSide::Right && g.right ? g.right->mapping : g.left.mapping;
}

void PaintSeries(QPainter& painter, const ChartGeometry& g, const Chart& chart) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const Series& series = chart.series[s];
    const AxisMapping& y = YMappingOf(g, series.axis);
    const auto pixel = [&](const Point& p) { return QPointF(PixelOf(g.x.mapping, p.x), PixelOf(y, *p.y)); };
    painter.setPen(SeriesPen(s, series.axis, g.right.has_value()));
    painter.setBrush(Qt::NoBrush);
    const auto runs = UnbrokenRuns(series);
    for (const auto& [first, end] : runs) {
      QPainterPath path(pixel(series.points[first]));
      // A lone point is a line of half a pixel: a path of one point draws nothing, and a line
      // to the point itself is dropped by QPainterPath.
      if (end - first == 1) path.lineTo(pixel(series.points[first]) + QPointF(0.5, 0));
      for (std::size_t i = first + 1; i < end; ++i) path.lineTo(pixel(series.points[i]));
      painter.drawPath(path);
    }
    // Dots show where the designs are when there are few, and a lone point in any series.
    const bool dotted = series.points.size() <= kDottedSeriesPoints;
    painter.setPen(Qt::NoPen);
    painter.setBrush(SeriesColor(s));
    for (const auto& [first, end] : runs) {
      if (!dotted && end - first > 1) continue;
      for (std::size_t i = first; i < end; ++i) painter.drawEllipse(pixel(series.points[i]), 3, 3);
    }
  }
}

void PaintMarkedPoint(QPainter& painter, const ChartGeometry& g, const MarkedPoint& marked) {
  const QPointF centre(PixelOf(g.x.mapping, marked.x), PixelOf(YMappingOf(g, marked.axis), marked.y));
  if (!std::isfinite(centre.x()) || !std::isfinite(centre.y())) return;
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kMarkInk, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 6, 6);
  if (marked.label.empty()) return;
  const QFontMetricsF metrics(painter.font());
  const QString label = Text(marked.label);
  const double width = metrics.horizontalAdvance(label);
  // Up and to the right of the ring, or to the left where the plot ends.
  double left = centre.x() + 8;
  if (left + width > RightOf(g.plot) - kTextGap) left = centre.x() - 8 - width;
  double top = centre.y() - 8 - metrics.height();
  if (top < g.plot.top + kTextGap) top = centre.y() + 8;
  painter.setPen(kMarkInk);
  painter.drawText(QRectF(left, top, width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
}

void PaintLegend(QPainter& painter, const ChartGeometry& g, const Chart& chart) {
  const QFontMetricsF metrics(painter.font());
  for (const LegendEntry& entry : g.legend) {
    const Series& series = chart.series[entry.series];
    const QRectF sample = Rect(entry.sample);
    painter.setPen(SeriesPen(entry.series, series.axis, g.right.has_value()));
    painter.drawLine(QPointF(sample.left() + 2, sample.center().y()), QPointF(sample.right() - 2, sample.center().y()));
    painter.setPen(kInk);
    painter.drawText(Rect(entry.text), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(Text(series.name), Qt::ElideRight, entry.text.width + 0.5));
  }
}

void PaintRefusal(QPainter& painter, QSize size, const std::string& reason) {
  painter.setPen(kInk);
  painter.drawText(QRectF(0, 0, size.width(), size.height()).adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::AlignCenter | Qt::TextWordWrap, Text("Cannot draw the chart: " + reason));
}

}  // namespace

QColor SeriesColor(std::size_t index) {
  // Distinct in hue and lightness, none of them the red or orange of the warning shades.
  static constexpr std::array<QRgb, 8> kColors{0x1f5fb4, 0x2ca02c, 0x9467bd, 0x8c564b,
                                              0x17becf, 0xe377c2, 0x7f7f7f, 0xbcbd22};
  return QColor::fromRgb(kColors[index % kColors.size()]);
}

void PaintChart(QPainter& painter, QSize size, const Chart& chart) {
  painter.save();
  painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
  painter.setFont(ChartTextFont());
  const auto layout = LayOutChart(chart, size);
  if (const auto* refused = std::get_if<ChartRefused>(&layout)) {
    PaintRefusal(painter, size, refused->reason);
    painter.restore();
    return;
  }
  const ChartGeometry& g = std::get<ChartGeometry>(layout);
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintWarningShades(painter, g, chart);
  PaintGrid(painter, g);
  PaintAxes(painter, g, chart);
  PaintSeries(painter, g, chart);
  if (chart.marked) PaintMarkedPoint(painter, g, *chart.marked);
  PaintWarningLabels(painter, g, chart);
  PaintLegend(painter, g, chart);
  if (!chart.note.empty()) {
    painter.setPen(kNoteInk);
    painter.drawText(Rect(g.note), Qt::AlignLeft | Qt::AlignVCenter, Text(chart.note));
  }
  if (!chart.title.empty()) {
    painter.setFont(ChartTitleFont());
    painter.setPen(kInk);
    const QString title = QFontMetricsF(painter.font()).elidedText(Text(chart.title), Qt::ElideRight, g.title.width);
    painter.drawText(Rect(g.title), Qt::AlignCenter, title);
  }
  painter.restore();
}

}  // namespace torvex::plot
