// Decoding of the program's JPEG pictures through libjpeg.
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace torvex {

namespace {

// libjpeg's default error handler calls exit(); this one jumps back to the decoder instead.
// libjpeg is C, so unwinding a C++ exception through it is not an option.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Level -1 is a warning about corrupt data: treated as an error. Trace messages are ignored.
void RefuseCorruptData(j_common_ptr info, int level) {
  if (level < 0) JumpBack(info);
}

void IgnoreMessage(j_common_ptr) {}

// Fills `image` (already sized by the caller's header pass) scanline by scanline. Kept free of
// objects with destructors between setjmp and any longjmp.
bool DecodeInto(jpeg_decompress_struct& decoder, ErrorManager& errors, QImage& image) {
  if (setjmp(errors.escape) != 0) return false;
  jpeg_start_decompress(&decoder);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(decoder.output_scanline));
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  return true;
}

bool ReadHeader(jpeg_decompress_struct& decoder, ErrorManager& errors, const unsigned char* data,
                std::size_t size) {
  if (setjmp(errors.escape) != 0) return false;
  jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return false;
  decoder.out_color_space = decoder.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_calc_output_dimensions(&decoder);
  return true;
}

bool CreateDecoder(jpeg_decompress_struct& decoder, ErrorManager& errors) {
  decoder.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  errors.base.emit_message = RefuseCorruptData;
  errors.base.output_message = IgnoreMessage;
  if (setjmp(errors.escape) != 0) return false;
  jpeg_create_decompress(&decoder);
  return true;
}

}  // namespace

std::optional<QImage> DecodeJpeg(const unsigned char* data, std::size_t size) {
  if (data == nullptr || size == 0) return std::nullopt;
  jpeg_decompress_struct decoder{};
  ErrorManager errors{};
  if (!CreateDecoder(decoder, errors)) return std::nullopt;

  std::optional<QImage> result;
  if (ReadHeader(decoder, errors, data, size)) {
    const bool grey = decoder.out_color_space == JCS_GRAYSCALE;
    QImage image(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (!image.isNull() && DecodeInto(decoder, errors, image)) result = std::move(image);
  }
  jpeg_destroy_decompress(&decoder);
  return result;
}

}  // namespace torvex
