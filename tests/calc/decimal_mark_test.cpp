// The decimal mark taken from the locale's decimal symbol.
#include <gtest/gtest.h>

#include "decimal_mark.h"

namespace torvex {
namespace {

TEST(DecimalMarkFromSymbol, FirstSingleByteCharacterOrPoint) {
  EXPECT_EQ(DecimalMarkFromSymbol("."), '.');
  EXPECT_EQ(DecimalMarkFromSymbol(","), ',');
  EXPECT_EQ(DecimalMarkFromSymbol(""), '.');
  EXPECT_EQ(DecimalMarkFromSymbol("\xD9\xAB"), '.');  // Arabic decimal separator
}

}  // namespace
}  // namespace torvex
