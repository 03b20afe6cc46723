#include "decimal_mark.h"

namespace torvex {

char DecimalMarkFromSymbol(std::string_view localeDecimalSymbol) {
  if (localeDecimalSymbol.empty() || static_cast<unsigned char>(localeDecimalSymbol[0]) >= 0x80) {
    return kDefaultDecimalMark;
  }
  return localeDecimalSymbol[0];
}

}  // namespace torvex
