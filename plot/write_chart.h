// Writes a chart to an SVG or PNG file, whole or not at all. Needs only a QGuiApplication
// (QT_QPA_PLATFORM=offscreen will do); no widgets.
#pragma once

#include <QSize>
#include <optional>
#include <string>

#include "chart.h"

namespace torvex::plot {

// Draws `chart` with PaintChart at `size` pixels and saves it at `path` (UTF-8): SVG when the
// name ends in ".svg", PNG for ".png", either in any case. The picture is made in memory and
// saved through a temporary file in the same folder renamed over `path`, so `path` holds
// either its old contents or the whole new picture, and nothing else is left behind.
// nullopt on success; otherwise a message naming the file and the reason: another ending, a
// chart its layout refuses (chart_geometry.h), a size of no pixels, an encoder failure, or
// a place that cannot be written, with the system's reason.
std::optional<std::string> WriteChart(const std::string& path, const Chart& chart, QSize size);

}  // namespace torvex::plot
