// The pictures built into the program.
#include "pictures.h"

#include <QFile>
#include <QImage>

#include "jpeg_decoder.h"

namespace torvex {

namespace {

QPixmap ResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return PictureFromJpeg(file.readAll());
}

}  // namespace

QPixmap PictureFromJpeg(const QByteArray& jpeg) {
  const auto image = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                static_cast<std::size_t>(jpeg.size()));
  return image ? QPixmap::fromImage(*image) : QPixmap();
}

QPixmap SchematicPicture() { return ResourcePicture(QStringLiteral(":/pictures/schematic.jpg")); }

QPixmap AboutPicture() { return ResourcePicture(QStringLiteral(":/pictures/about.jpg")); }

}  // namespace torvex
