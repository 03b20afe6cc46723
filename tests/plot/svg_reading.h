// Reads back what QSvgGenerator wrote: the stroked paths, texts, circles and rectangles of an
// SVG, every coordinate carried through the transforms of the groups around it into the
// picture's pixels. Only what the generator writes is understood; anything else is an error.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace torvex::plot::testing_svg {

struct SvgPath {
  QColor stroke;               // invalid when not stroked
  std::vector<QPointF> points;  // the vertices of M and L commands, in order
};

struct SvgText {
  QString text;
  QPointF at;  // the start of the baseline
  bool upright = false;  // drawn turned by 90 degrees either way
};

struct SvgCircle {
  QPointF centre;
  double radius = 0;
  QColor stroke;
  QColor fill;
};

struct SvgRect {
  QRectF rect;  // a rectangle without rotation, in pixels
  QColor fill;
};

struct SvgDrawing {
  std::vector<SvgPath> paths;
  std::vector<SvgText> texts;
  std::vector<SvgCircle> circles;
  std::vector<SvgRect> rects;
  QRectF viewBox;
  QString error;  // empty when everything was understood
};

SvgDrawing ReadSvg(const QByteArray& svg);

}  // namespace torvex::plot::testing_svg
