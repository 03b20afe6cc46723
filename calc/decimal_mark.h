// The decimal mark that both number conversions use, taken from the user's locale.
#pragma once

#include <string_view>

namespace torvex {

inline constexpr char kDefaultDecimalMark = '.';

// The first character of the locale's decimal symbol; "." when the symbol is empty or its
// first character is not a single byte.
char DecimalMarkFromSymbol(std::string_view localeDecimalSymbol);

}  // namespace torvex
