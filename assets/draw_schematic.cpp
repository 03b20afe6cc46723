// The main window's decorative picture: an offline flyback supply drawn as a line schematic,
// mains source to rectifier, bulk capacitor, transformer with its switch, output diode,
// capacitor and load.
#include "draw_schematic.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 73;
constexpr qreal kTopRail = 10.5;
constexpr qreal kBottomRail = 62.5;

void DrawAcSource(QPainter& p, QPointF centre, qreal radius) {
  p.drawEllipse(centre, radius, radius);
  QPainterPath wave;
  for (int i = 0; i <= 20; ++i) {
    const qreal t = i / 20.0;
    const QPointF point(centre.x() - radius * 0.6 + t * radius * 1.2,
                        centre.y() - std::sin(t * 2 * M_PI) * radius * 0.4);
    if (i == 0) wave.moveTo(point); else wave.lineTo(point);
  }
  p.drawPath(wave);
}

// A diode pointing from `from` towards `to` on a horizontal or vertical line.
void DrawDiode(QPainter& p, QPointF from, QPointF to, qreal size) {
  const QPointF mid = (from + to) / 2;
  QPointF along = to - from;
  along /= std::hypot(along.x(), along.y());
  const QPointF across(-along.y(), along.x());
  const QPointF tip = mid + along * size / 2;
  const QPointF back = mid - along * size / 2;
  p.drawLine(from, back);
  p.drawLine(tip, to);
  const QPointF triangle[] = {back + across * size / 2, back - across * size / 2, tip};
  p.setBrush(Qt::black);
  p.drawPolygon(triangle, 3);
  p.setBrush(Qt::NoBrush);
  p.drawLine(tip + across * size / 2, tip - across * size / 2);
}

void DrawCapacitor(QPainter& p, qreal x, qreal top, qreal bottom) {
  const qreal mid = (top + bottom) / 2;
  p.drawLine(QPointF(x, top), QPointF(x, mid - 2));
  p.drawLine(QPointF(x, mid + 2), QPointF(x, bottom));
  p.drawLine(QPointF(x - 6, mid - 2), QPointF(x + 6, mid - 2));
  p.drawLine(QPointF(x - 6, mid + 2), QPointF(x + 6, mid + 2));
}

// A vertical winding of `turns` half-circles bulging to the side given by `direction` (+1 right).
void DrawWinding(QPainter& p, qreal x, qreal top, int turns, qreal turnHeight, int direction) {
  QPainterPath coil(QPointF(x, top));
  for (int i = 0; i < turns; ++i) {
    const QRectF box(x - turnHeight / 2, top + i * turnHeight, turnHeight, turnHeight);
    coil.arcTo(box, 90, -180 * direction);
  }
  p.drawPath(coil);
}

void DrawResistor(QPainter& p, qreal x, qreal top, qreal bottom) {
  const qreal zigTop = top + 12;
  const qreal zigBottom = bottom - 12;
  QPainterPath zigzag(QPointF(x, top));
  zigzag.lineTo(x, zigTop);
  const int steps = 6;
  for (int i = 1; i <= steps; ++i) {
    const qreal y = zigTop + (zigBottom - zigTop) * i / steps;
    const qreal offset = (i == steps) ? 0 : ((i % 2) ? 4 : -4);
    zigzag.lineTo(x + offset, y);
  }
  zigzag.lineTo(x, bottom);
  p.drawPath(zigzag);
}

void DrawSwitch(QPainter& p, qreal x, qreal drain, qreal source) {
  const qreal mid = (drain + source) / 2;
  p.drawLine(QPointF(x, drain), QPointF(x, mid - 5));
  p.drawLine(QPointF(x, mid + 5), QPointF(x, source));
  p.drawLine(QPointF(x, mid - 5), QPointF(x - 5, mid - 5));
  p.drawLine(QPointF(x, mid + 5), QPointF(x - 5, mid + 5));
  p.drawLine(QPointF(x - 5, mid - 7), QPointF(x - 5, mid + 7));
  p.drawLine(QPointF(x - 8, mid - 6), QPointF(x - 8, mid + 6));
  p.drawLine(QPointF(x - 8, mid), QPointF(x - 16, mid));
}

}  // namespace

QImage DrawSchematic() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.1));

  // Mains source and bridge rectifier; every diode points towards the positive (top) node.
  DrawAcSource(p, QPointF(11, 36.5), 8);
  const QPointF bridgeTop(40, 24), bridgeRight(52, 36.5), bridgeBottom(40, 49), bridgeLeft(28, 36.5);
  DrawDiode(p, bridgeLeft, bridgeTop, 5);
  DrawDiode(p, bridgeRight, bridgeTop, 5);
  DrawDiode(p, bridgeBottom, bridgeLeft, 5);
  DrawDiode(p, bridgeBottom, bridgeRight, 5);
  p.drawLine(QPointF(11, 28.5), QPointF(11, 18));
  p.drawLine(QPointF(11, 18), QPointF(22, 18));
  p.drawLine(QPointF(22, 18), QPointF(22, 36.5));
  p.drawLine(QPointF(22, 36.5), bridgeLeft);
  p.drawLine(QPointF(11, 44.5), QPointF(11, 56));
  p.drawLine(QPointF(11, 56), QPointF(56, 56));
  p.drawLine(QPointF(56, 56), QPointF(56, 36.5));
  p.drawLine(QPointF(56, 36.5), bridgeRight);
  p.drawLine(bridgeTop, QPointF(40, kTopRail));
  p.drawLine(bridgeBottom, QPointF(40, kBottomRail));

  // Rails, bulk capacitor.
  p.drawLine(QPointF(40, kTopRail), QPointF(88, kTopRail));
  p.drawLine(QPointF(40, kBottomRail), QPointF(110, kBottomRail));
  DrawCapacitor(p, 68, kTopRail, kBottomRail);

  // Transformer: primary, core, secondary; dots mark the winding starts.
  p.drawLine(QPointF(88, kTopRail), QPointF(88, 14));
  DrawWinding(p, 88, 14, 5, 5, 1);
  p.drawLine(QPointF(94.5, 13), QPointF(94.5, 40));
  p.drawLine(QPointF(97.5, 13), QPointF(97.5, 40));
  DrawWinding(p, 104, 14, 5, 5, -1);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(83, 15), 1.2, 1.2);
  p.drawEllipse(QPointF(109, 38), 1.2, 1.2);
  p.setBrush(Qt::NoBrush);

  // Primary switch from the winding's end to the lower rail.
  p.drawLine(QPointF(88, 39), QPointF(88, 44));
  DrawSwitch(p, 88, 44, kBottomRail);

  // Secondary: diode, output capacitor, load.
  p.drawLine(QPointF(104, 14), QPointF(104, kTopRail));
  DrawDiode(p, QPointF(104, kTopRail), QPointF(140, kTopRail), 7);
  p.drawLine(QPointF(140, kTopRail), QPointF(190, kTopRail));
  p.drawLine(QPointF(104, 39), QPointF(104, 48));
  p.drawLine(QPointF(104, 48), QPointF(150, 48));
  p.drawLine(QPointF(150, 48), QPointF(190, 48));
  DrawCapacitor(p, 150, kTopRail, 48);
  DrawResistor(p, 176, kTopRail, 48);

  // Output terminals, the last of which reaches into the picture's right edge.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(192, kTopRail), 2, 2);
  p.drawEllipse(QPointF(192, 48), 2, 2);
  p.end();

  return image.convertToFormat(QImage::Format_Grayscale8);
}
