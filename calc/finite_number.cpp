#include "finite_number.h"

#include <cfloat>

#include "errors.h"
#include "number_text.h"

namespace torvex {

std::optional<double> FiniteNumber(std::string_view text, char decimalMark) {
  try {
    const long double value = ParseNumber(text, decimalMark);
    if (!(value <= DBL_MAX && value >= -DBL_MAX)) return std::nullopt;
    return static_cast<double>(value);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

}  // namespace torvex
