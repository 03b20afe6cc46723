// Four significant digits for people: rounding at the fourth digit, the decimal mark, and the
// switch to an exponent where FormatNumber makes it.
#include <gtest/gtest.h>

#include <limits>

#include "readable_number.h"

namespace torvex {
namespace {

TEST(ReadableNumber, RoundsToFourSignificantDigits) {
  struct Case {
    double value;
    char mark;
    const char* text;
  };
  const Case cases[] = {
      {0.764674619714006 * 100, '.', "76.47"},  // an ETD29's Ae in mm², from cm²
      {0.213635, '.', "0.2136"},
      {0.213635, ',', "0,2136"},
      {29, '.', "29"},
      {0.39, '.', "0.39"},
      {123456, '.', "123500"},
      {99996, '.', "100000"},  // the carry adds a digit
      {-1.23456, '.', "-1.235"},
      {0.0000123456, '.', "1.235E-5"},
      {0, '.', "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadableNumber(c.value, c.mark), c.text) << c.value;
}

TEST(ReadableNumber, WritesWhatIsNoNumberAsTheProgramDoes) {
  EXPECT_EQ(ReadableNumber(std::numeric_limits<double>::infinity(), '.'), "INF");
}

}  // namespace
}  // namespace torvex
