// Hand-picked cases for the two number conversions: accepted and rejected forms, the exponent
// digit rule, range limits, rounding and notation switch-over, both decimal marks.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "errors.h"
#include "number_text.h"

namespace torvex {
namespace {

struct ParseCase {
  std::string text;
  char mark;
  long double expected;
};

class ParseNumberAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberAccepts, ReturnsTheExtendedValue) {
  const ParseCase& c = GetParam();
  const long double value = ParseNumber(c.text, c.mark);
  EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
  EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberAccepts,
    testing::Values(ParseCase{"12.5", '.', 12.5L}, ParseCase{"+12.5", '.', 12.5L},
                    ParseCase{"   12.5  ", '.', 12.5L}, ParseCase{"-3", '.', -3.0L},
                    ParseCase{".5", '.', 0.5L}, ParseCase{"5.", '.', 5.0L}, ParseCase{".", '.', 0.0L},
                    ParseCase{"-.", '.', -0.0L}, ParseCase{".e5", '.', 0.0L}, ParseCase{"1e3", '.', 1000.0L},
                    ParseCase{"1E3", '.', 1000.0L}, ParseCase{"1e+3", '.', 1000.0L},
                    ParseCase{"1E+3", '.', 1000.0L}, ParseCase{"2.5e-3", '.', 2.5e-3L},
                    ParseCase{"1e", '.', 1.0L}, ParseCase{"1e-", '.', 1.0L}, ParseCase{"0001.500", '.', 1.5L},
                    ParseCase{"1e0500", '.', 1e500L}, ParseCase{"1e500", '.', 1e500L},
                    ParseCase{"1e4932", '.', 1e4932L}, ParseCase{"1e-4999", '.', 0.0L},
                    ParseCase{"1e-400", '.', 1e-400L}, ParseCase{"0e4999", '.', 0.0L},
                    // Twenty digits: the accumulator rounds from the 20th digit on.
                    ParseCase{"12345678901234567891", '.', 12345678901234567891.0L},
                    ParseCase{"1,5", ',', 1.5L}, ParseCase{" -0,45 ", ',', -0.45L}, ParseCase{",", ',', 0.0L},
                    ParseCase{"1e3", ',', 1000.0L}));

struct RejectCase {
  std::string text;
  char mark;
};

class ParseNumberRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseNumberRejects, RaisesConvertErrorQuotingTheWholeText) {
  const RejectCase& c = GetParam();
  try {
    ParseNumber(c.text, c.mark);
    FAIL() << "accepted \"" << c.text << '"';
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + c.text + "' is not a valid floating point value");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberRejects,
    testing::Values(RejectCase{"", '.'}, RejectCase{"   ", '.'}, RejectCase{"1,5", '.'},
                    RejectCase{"1 000", '.'}, RejectCase{"1.2.3", '.'}, RejectCase{"1e2e3", '.'},
                    RejectCase{"12abc", '.'}, RejectCase{"0x1A", '.'}, RejectCase{"INF", '.'},
                    RejectCase{"NAN", '.'}, RejectCase{"- 5", '.'}, RejectCase{"--5", '.'},
                    RejectCase{"+", '.'}, RejectCase{"-", '.'}, RejectCase{"e5", '.'},
                    RejectCase{"\t5", '.'}, RejectCase{"5\t", '.'},
                    RejectCase{"\xEF\xBC\x95", '.'},  // full-width 5
                    RejectCase{"1.2e4932", '.'}, RejectCase{"1e4999", '.'}, RejectCase{"1e5000", '.'},
                    RejectCase{"1e49999", '.'}, RejectCase{"1.5", ','}, RejectCase{" 12.5 x", '.'},
                    RejectCase{std::string("5\0", 2), '.'}));

TEST(ParseNumber, RejectsAMantissaBeyondTheExtendedRangeWhereverTheMarkStands) {
  const std::string digits(4940, '9');
  for (const std::string& text : {digits, digits + ".", "." + digits, digits.substr(0, 2000) + "." + digits.substr(2000),
                                  "0000" + digits + "e-4999"}) {
    EXPECT_THROW(ParseNumber(text, '.'), EConvertError) << text.size();
  }
  // Far past 5120 fraction digits the value is zero, unless the digits themselves overflowed.
  EXPECT_EQ(ParseNumber("." + std::string(6000, '0') + "1", '.'), 0.0L);
  EXPECT_EQ(ParseNumber(std::string(4900, '0') + "1", '.'), 1.0L);
}

TEST(ParseNumber, CalculatesToNearestAndLeavesTheEnvironmentAsItFoundIt) {
  // Short texts take the integer path, long or far-scaled ones the extended arithmetic.
  const std::string texts[] = {"0.7", "7e-41", "0.333333333333333333333333", "1e4000", "1e-4940"};
  long double nearest[std::size(texts)];
  for (std::size_t i = 0; i < std::size(texts); ++i) nearest[i] = ParseNumber(texts[i], '.');

  // The caller's own flags survive, and no flag of the conversion is left behind.
  for (const int callerFlags : {0, FE_OVERFLOW, FE_DIVBYZERO | FE_INVALID}) {
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_UPWARD);
    volatile long double seven = 7;
    ASSERT_NE(seven / 10, nearest[0]) << "0.7 must round differently upwards for this test to mean anything";
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(callerFlags);

    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(ParseNumber(texts[i], '.'), nearest[i]) << texts[i];
    EXPECT_THROW(ParseNumber("1e4999", '.'), EConvertError);

    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), callerFlags);
  }
  std::fesetenv(FE_DFL_ENV);
}

struct FormatCase {
  double value;
  char mark;
  std::string expected;
};

class FormatNumberWrites : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberWrites, FifteenSignificantDigits) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.mark), c.expected) << std::hexfloat << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberWrites,
    testing::Values(
        FormatCase{253, '.', "253"}, FormatCase{0.45, '.', "0.45"}, FormatCase{12.5, '.', "12.5"},
        FormatCase{100, '.', "100"}, FormatCase{-2.5, '.', "-2.5"}, FormatCase{-1234.5678, '.', "-1234.5678"},
        FormatCase{0.0, '.', "0"}, FormatCase{-0.0, '.', "0"}, FormatCase{1.0 / 3, '.', "0.333333333333333"},
        FormatCase{2.0 / 3, '.', "0.666666666666667"}, FormatCase{0.1 + 0.2, '.', "0.3"},
        FormatCase{220 * 1.15, '.', "253"}, FormatCase{0x1.86fffffffffffp+6, '.', "97.75"},  // just below
        FormatCase{152.956534090909059386, '.', "152.956534090909"}, FormatCase{0.000123, '.', "0.000123"},
        FormatCase{0.0001, '.', "0.0001"}, FormatCase{0.00001, '.', "1E-5"},
        FormatCase{0.0000123456789012346, '.', "1.23456789012346E-5"}, FormatCase{2.5e-10, '.', "2.5E-10"},
        FormatCase{123456789012345, '.', "123456789012345"},
        FormatCase{1234567890123456, '.', "1.23456789012346E15"},
        FormatCase{99999999999999.984375, '.', "100000000000000"}, FormatCase{999999999999999.5, '.', "1E15"},
        FormatCase{1e15, '.', "1E15"}, FormatCase{1e100, '.', "1E100"},
        FormatCase{DBL_MAX, '.', "1.79769313486232E308"},
        FormatCase{std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
        // The 18-digit string 546588096330135500 rounds up at its 16th digit, although the
        // exact expansion lies just below the half.
        FormatCase{546.5880963301355, '.', "546.588096330136"},
        // Far below 1e-205 the exponent estimate can be one too high; the text stays normalised.
        FormatCase{0x1p-877, '.', "9.9241610332961E-265"}, FormatCase{9.99e-265, '.', "9.99E-265"},
        FormatCase{0.45, ',', "0,45"}, FormatCase{0.0000123456789012346, ',', "1,23456789012346E-5"},
        FormatCase{-1e-300, ',', "-1E-300"}, FormatCase{1e-5, ',', "1E-5"}));

TEST(FormatNumber, NonFiniteValues) {
  EXPECT_EQ(FormatNumber(INFINITY, '.'), "INF");
  EXPECT_EQ(FormatNumber(-INFINITY, '.'), "-INF");
  EXPECT_EQ(FormatNumber(-NAN, '.'), "NAN");
}

TEST(FormatNumber, ExtendedValuesBeyondTheDoubleRange) {
  // An extended subnormal: only 35 significant bits of 1e-4940 are left.
  EXPECT_EQ(FormatNumber(1e-4940L, '.'), "9.99999999996053E-4941");
  EXPECT_EQ(FormatNumber(-1e4000L, '.'), "-1E4000");
  EXPECT_EQ(FormatNumber(1e-320L, '.'), "1E-320");
}

TEST(FormatNumber, NeverLongerThan22Characters) {
  for (double v : {-1.23456789012345e-100, -0.000123456789012345, -DBL_MIN, -DBL_TRUE_MIN}) {
    EXPECT_LE(FormatNumber(v, '.').size(), 22u) << FormatNumber(v, '.');
  }
  EXPECT_EQ(FormatNumber(-0.000123456789012345, '.'), "-0.000123456789012345");
}

}  // namespace
}  // namespace torvex
