#include "readable_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "number_text.h"

namespace torvex {

std::string ReadableNumber(double value, char decimalMark) {
  if (!std::isfinite(value)) return FormatNumber(value, decimalMark);
  // printf rounds the double's exact decimal expansion; strtod then gives the nearest double.
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.3e", value);
  return FormatNumber(std::strtod(digits, nullptr), decimalMark);
}

}  // namespace torvex
