// Baseline JPEG encoding of a drawn picture through libjpeg.
#include "jpeg_encoder.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

bool WriteBaselineJpeg(const QImage& image, const QString& path, int quality) {
  const bool grey = image.format() == QImage::Format_Grayscale8;
  const QImage pixels = grey ? image : image.convertToFormat(QImage::Format_RGB888);

  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (file == nullptr) return false;

  // The generator's inputs are its own drawings, so libjpeg's default exit-on-error is acceptable.
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  jpeg_stdio_dest(&compressor, file);
  compressor.image_width = static_cast<JDIMENSION>(pixels.width());
  compressor.image_height = static_cast<JDIMENSION>(pixels.height());
  compressor.input_components = grey ? 1 : 3;
  compressor.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&compressor);  // sequential Huffman coding: a baseline file
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.constScanLine(static_cast<int>(compressor.next_scanline)));
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  return std::fclose(file) == 0;
}
