// The program's icon: a transformer seen from the front, two windings on a two-legged core.
// One drawing, given as plain rectangles on a 32-unit grid, so the same shapes become the raster
// sizes of the window and the desktop and the scalable picture.
#pragma once

#include <QImage>
#include <QString>

// The drawing at size x size pixels (16, 32, 48: every edge falls on a whole pixel), limited to
// the 16 colours of the classic palette.
QImage DrawIcon(int size);

// The same drawing as an SVG document.
QString IconSvg();
