#include "locale_decimal_mark.h"

#include <langinfo.h>

#include <clocale>

#include "decimal_mark.h"

namespace torvex::cli {

char DecimalMarkOfUserLocale() {
  // An unknown locale leaves the "C" locale in place, whose mark is ".".
  std::setlocale(LC_ALL, "");
  const char* radix = nl_langinfo(RADIXCHAR);
  return DecimalMarkFromSymbol(radix != nullptr ? radix : "");
}

}  // namespace torvex::cli
