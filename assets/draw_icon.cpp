// The program's icon as shapes on a 32-unit grid. Every coordinate is even, so at 16 pixels each
// edge still meets a pixel edge and the picture needs no smoothing: the core's two legs and the
// windings' turns stay one pixel apart and legible.
#include "draw_icon.h"

#include <QPainter>

namespace {

constexpr int kGrid = 32;

struct Shape {
  int x, y, width, height;
  QRgb colour;
};

constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;

// Back to front: the tile, the core's two legs with their yokes, then four turns of each winding
// with their leads.
constexpr Shape kShapes[] = {
    {2, 2, 28, 28, kNavy},
    {12, 4, 2, 24, kSilver},   {18, 4, 2, 24, kSilver},
    {12, 4, 8, 2, kSilver},    {12, 26, 8, 2, kSilver},
    {6, 8, 6, 2, kYellow},     {6, 12, 6, 2, kYellow},    {6, 16, 6, 2, kYellow},
    {6, 20, 6, 2, kYellow},
    {20, 8, 6, 2, kYellow},    {20, 12, 6, 2, kYellow},   {20, 16, 6, 2, kYellow},
    {20, 20, 6, 2, kYellow},
    {4, 8, 2, 2, kWhite},      {4, 20, 2, 2, kWhite},
    {26, 8, 2, 2, kWhite},     {26, 20, 2, 2, kWhite},
};

// Black, the dark and light primaries, greys and white: what a 16-colour icon may use.
QList<QRgb> ClassicPalette() {
  return {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
          0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
          0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
}

}  // namespace

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.scale(static_cast<qreal>(size) / kGrid, static_cast<qreal>(size) / kGrid);
    for (const Shape& shape : kShapes) {
      painter.fillRect(QRectF(shape.x, shape.y, shape.width, shape.height), QColor::fromRgba(shape.colour));
    }
  }
  // The transparent corners keep their own entry; the drawing uses only palette colours.
  QList<QRgb> palette = ClassicPalette();
  palette.prepend(0x00000000);
  QImage indexed(size, size, QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = image.pixel(x, y);
      indexed.setPixel(x, y, qAlpha(pixel) == 0 ? 0 : static_cast<uint>(palette.indexOf(pixel)));
    }
  }
  return indexed;
}

QString IconSvg() {
  QString svg = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"32\" height=\"32\" "
      "viewBox=\"0 0 32 32\">\n");
  for (const Shape& shape : kShapes) {
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
               .arg(shape.x)
               .arg(shape.y)
               .arg(shape.width)
               .arg(shape.height)
               .arg(QColor::fromRgba(shape.colour).name());
  }
  svg += QStringLiteral("</svg>\n");
  return svg;
}
