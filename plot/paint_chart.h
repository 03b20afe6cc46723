// Draws a chart of a sweep of designs with Qt's painter, onto any paint device: a widget, an
// image, an SVG generator. Needs only a QGuiApplication (QT_QPA_PLATFORM=offscreen will do).
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <cstddef>

#include "chart.h"

namespace torvex::plot {

// Paints `chart` into the rectangle (0, 0) to `size` of the painter's device, on a white
// ground: the warning ranges shaded under everything, grid, frame, ticks and tick labels, axis
// captions (a right y axis when the chart has one), the series, the marked point, the warning
// labels at the top of their ranges, a legend above the plot when there is more than one
// series, the title and the note. Geometry comes from LayOutChart (chart_layout.h), so a
// reader can map the drawing back.
//
// Each unbroken run of a series (UnbrokenRuns) is one QPainterPath stroked in SeriesColor; a
// run of one point is a path from the point to half a pixel right of it, with a dot. Series on
// the right axis of a chart with two are dashed. Series of at most 30 points get a dot (a
// filled circle of radius 3) at every point. When the layout is refused, the reason is written in the middle of
// the picture instead.
void PaintChart(QPainter& painter, QSize size, const Chart& chart);

// The line colour of the series at `index` in Chart::series; eight colours, then again.
QColor SeriesColor(std::size_t index);

}  // namespace torvex::plot
