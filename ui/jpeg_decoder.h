// Decoding of the program's JPEG pictures through libjpeg.
#pragma once

#include <cstddef>
#include <optional>

#include <QImage>

namespace torvex {

// Greyscale pictures come back as Format_Grayscale8, colour ones as Format_RGB888. Anything
// libjpeg reports as wrong, warnings about corrupt data included, gives std::nullopt: a
// damaged picture is refused rather than shown half-decoded, and never ends the process.
std::optional<QImage> DecodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace torvex
