// The fonts charts are drawn in, so that their Chinese captions show in any program that draws
// them, with or without the window's look applied.
#pragma once

#include <QFont>

namespace torvex::plot {

// 12 pixels, Latin from DejaVu Sans, Chinese from the program's own cut of WenQuanYi Micro
// Hei, then from the whole WenQuanYi Micro Hei for characters the cut lacks. The cut is
// registered from the program's resources the first time it is asked for. Sizes are in pixels,
// so an SVG and a PNG of the same size lay out alike. Needs a QGuiApplication.
QFont ChartTextFont();

// The title's font: the same families, 15 pixels, bold.
QFont ChartTitleFont();

// The program's cut of the Chinese glyphs, as the TrueType file the resources hold, and its
// family name: an SVG carries them, since its viewers have no copy of the cut.
QByteArray ChartGlyphFile();
QString ChartGlyphFamily();

}  // namespace torvex::plot
