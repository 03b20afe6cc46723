// The About window's picture: a ferrite E-core transformer with copper windings, lit from the
// upper left in front of a dusk-blue backdrop.
#include "draw_about_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Only the image size and the backdrop fills follow these two; the transformer, shadow and wires
// sit at fixed coordinates and don't scale with them.
constexpr int kWidth = 300;
constexpr int kHeight = 225;

// The opaque bench goes last and hides the sky from y 170 down. As 170/225 is about 0.76, only the
// start of the sky's last blend, from 0.65, stays visible.
void DrawBackdrop(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(24, 44, 92));
  sky.setColorAt(0.65, QColor(58, 104, 150));
  sky.setColorAt(1.0, QColor(96, 80, 70));
  p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

  // Past radius 140 the gradient keeps its last stop, alpha 0, so filling the whole picture
  // changes nothing there.
  QRadialGradient glow(QPointF(70, 50), 140);
  glow.setColorAt(0.0, QColor(255, 240, 200, 110));
  glow.setColorAt(1.0, QColor(255, 240, 200, 0));
  p.fillRect(QRect(0, 0, kWidth, kHeight), glow);

  QLinearGradient bench(0, 170, 0, kHeight);
  bench.setColorAt(0.0, QColor(120, 86, 58));
  bench.setColorAt(1.0, QColor(62, 42, 28));
  p.fillRect(QRect(0, 170, kWidth, kHeight - 170), bench);
}

QBrush Ferrite(QRectF area) {
  QLinearGradient shade(area.topLeft(), area.bottomRight());
  shade.setColorAt(0.0, QColor(118, 118, 124));
  shade.setColorAt(0.5, QColor(64, 64, 70));
  shade.setColorAt(1.0, QColor(30, 30, 34));
  return shade;
}

void DrawCoreHalf(QPainter& p, QRectF outline, bool upper) {
  // An E shape: the back bar and three legs pointing at the other half.
  const qreal bar = outline.height() * 0.35;
  // An outline 160 wide gives outer legs of 25.6 and a centre leg of 51.2.
  const qreal leg = outline.width() * 0.16;
  QPainterPath e;
  e.addRect(QRectF(outline.left(), upper ? outline.top() : outline.bottom() - bar, outline.width(), bar));
  const qreal legTop = upper ? outline.top() + bar : outline.top();
  const qreal legHeight = outline.height() - bar;
  e.addRect(QRectF(outline.left(), legTop, leg, legHeight));
  e.addRect(QRectF(outline.center().x() - leg, legTop, 2 * leg, legHeight));
  e.addRect(QRectF(outline.right() - leg, legTop, leg, legHeight));
  // Merging the touching rectangles first lets the E fill as one shape, with no antialiased seams
  // between bar and legs.
  p.fillPath(e.simplified(), Ferrite(outline));
}

void DrawWinding(QPainter& p, QRectF area) {
  const int turns = 9;
  const qreal pitch = area.height() / turns;
  for (int i = 0; i < turns; ++i) {
    const QRectF turn(area.left(), area.top() + i * pitch, area.width(), pitch);
    // Gradient points are picture coordinates, not relative to the turn, so each turn needs its
    // own gradient. The outline comes from the caller's pen.
    QLinearGradient copper(turn.topLeft(), turn.bottomLeft());
    copper.setColorAt(0.0, QColor(250, 196, 120));
    copper.setColorAt(0.45, QColor(205, 118, 48));
    copper.setColorAt(1.0, QColor(110, 52, 18));
    p.setBrush(copper);
    p.drawRoundedRect(turn, pitch / 2, pitch / 2);
  }
}

}  // namespace

QImage DrawAboutPicture() {
  // The new image's pixels are uninitialised; the backdrop must come first because it covers them
  // all.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawBackdrop(p);

  // Shadow on the bench.
  QRadialGradient shadow(QPointF(150, 182), 110);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(150, 182), 110, 18);

  const QRectF core(70, 40, 160, 140);
  // The halves end at y 109 and start at 111, leaving a gap of 2 that the bobbin later covers at
  // the centre leg.
  DrawCoreHalf(p, QRectF(core.left(), core.top(), core.width(), core.height() / 2 - 1), true);
  DrawCoreHalf(p, QRectF(core.left(), core.center().y() + 1, core.width(), core.height() / 2 - 1), false);

  // Bobbin and winding around the centre leg.
  p.setPen(QPen(QColor(40, 20, 10), 0.6));
  p.fillRect(QRectF(core.center().x() - 42, core.top() + 46, 84, 48), QColor(235, 232, 220));
  DrawWinding(p, QRectF(core.center().x() - 38, core.top() + 49, 76, 42));

  // Two lead wires leaving the winding.
  p.setPen(QPen(QColor(214, 128, 56), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(core.center().x() - 30, core.top() + 92), QPointF(40, 200));
  p.drawLine(QPointF(core.center().x() + 30, core.top() + 92), QPointF(262, 204));

  // Specular highlight on the upper core.
  QLinearGradient shine(core.left(), core.top(), core.left() + 60, core.top() + 40);
  // Along the top edge the shine fades out after 5200/60, about 87 units, so the right part of the
  // strip stays unlit.
  shine.setColorAt(0.0, QColor(255, 255, 255, 90));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(core.left(), core.top(), core.width(), 12), shine);
  // Ends painting before the image is handed back, so no painter is still active on it.
  p.end();
  return image;
}
