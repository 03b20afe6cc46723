// The form the icon's images are embedded in: a few bytes of size and palette, then one palette
// index per pixel. Reading it needs none of Qt's image readers, which would first scan every
// image format plugin of the system at start-up.
//
//   byte 0: width, byte 1: height, byte 2: colours (n); n colours as 4 bytes A, R, G, B;
//   then width x height indices, row by row from the top.
#pragma once

#include <QByteArray>
#include <QImage>

inline QByteArray EncodeIndexedImage(const QImage& image) {
  QByteArray bytes;
  const QList<QRgb> colours = image.colorTable();
  bytes.append(static_cast<char>(image.width()));
  bytes.append(static_cast<char>(image.height()));
  bytes.append(static_cast<char>(colours.size()));
  for (const QRgb colour : colours) {
    for (const int part : {qAlpha(colour), qRed(colour), qGreen(colour), qBlue(colour)}) {
      bytes.append(static_cast<char>(part));
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
  }
  return bytes;
}

// A null image for bytes that are not a whole image of this form.
inline QImage DecodeIndexedImage(const QByteArray& bytes) {
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() < 3) return {};
  const int width = byte(0);
  const int height = byte(1);
  const int colourCount = byte(2);
  const qsizetype pixels = 3 + 4 * static_cast<qsizetype>(colourCount);
  if (bytes.size() != pixels + static_cast<qsizetype>(width) * height) return {};
  QList<QRgb> colours;
  for (int c = 0; c < colourCount; ++c) {
    const qsizetype at = 3 + 4 * c;
    colours.append(qRgba(byte(at + 1), byte(at + 2), byte(at + 3), byte(at)));
  }
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable(colours);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char index = byte(pixels + static_cast<qsizetype>(y) * width + x);
      if (index >= colourCount) return {};
      image.scanLine(y)[x] = index;
    }
  }
  return image;
}
