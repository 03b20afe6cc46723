#include "round_trip_number.h"

#include <charconv>

namespace torvex::cli {

std::string RoundTripText(double value) {
  // 24 bytes hold the longest shortest form: "-2.2250738585072014e-308".
  char buffer[32];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

}  // namespace torvex::cli
