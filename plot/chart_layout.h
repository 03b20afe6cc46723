// A chart's geometry measured with the fonts it is drawn in: what the painter draws from, and
// what a reader of a drawn chart maps its pixels back with.
#pragma once

#include <QSize>
#include <variant>

#include "chart.h"
#include "chart_geometry.h"

namespace torvex::plot {

// LayOutChart (chart_geometry.h) for a picture of `size` pixels, texts measured in
// ChartTextFont and ChartTitleFont. Needs a QGuiApplication.
std::variant<ChartGeometry, ChartRefused> LayOutChart(const Chart& chart, QSize size);

}  // namespace torvex::plot
