// Tick cases for both axis kinds: hand-worked tables of ranges and their ticks, refusals, and
// the 1-2-5 rules checked over many ranges from a fixed-seed generator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "axis_ticks.h"
#include "test_names.h"

namespace torvex::plot {
namespace {

std::vector<std::string> Labels(const std::vector<double>& values, char mark = '.') {
  std::vector<std::string> labels;
  for (double value : values) labels.push_back(TickLabel(value, mark));
  return labels;
}

struct TickCase {
  const char* name;
  double low;
  double high;
  std::vector<std::string> labelled;
  std::vector<std::string> unlabelled;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class LinearTicks : public testing::TestWithParam<TickCase> {};

TEST_P(LinearTicks, StepsOfOneTwoOrFiveEnclosingTheRange) {
  const TickCase& c = GetParam();
  const TicksOrRefusal result = LinearAxisTicks(c.low, c.high);
  ASSERT_TRUE(std::holds_alternative<AxisTicks>(result)) << std::get<TicksRefused>(result).reason;
  const AxisTicks& ticks = std::get<AxisTicks>(result);
  EXPECT_EQ(Labels(ticks.labelled), c.labelled);
  EXPECT_TRUE(ticks.unlabelled.empty());
  EXPECT_EQ(ticks.low, ticks.labelled.front());
  EXPECT_EQ(ticks.high, ticks.labelled.back());
}

// Each row worked out by hand: the smallest step of 1, 2 or 5 x 10^k that needs at most 8 ticks.
INSTANTIATE_TEST_SUITE_P(
    Rows, LinearTicks,
    testing::Values(
        TickCase{"UnitRange", 0, 1, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, {}},
        TickCase{"EndsInEitherOrder", 1, 0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, {}},
        TickCase{"EightTicksFit", 0, 7, {"0", "1", "2", "3", "4", "5", "6", "7"}, {}},
        TickCase{"NineTicksTakeTheNextStep", 0, 8, {"0", "2", "4", "6", "8"}, {}},
        TickCase{"TenthsWithoutDrift", 0.1, 0.3, {"0.1", "0.15", "0.2", "0.25", "0.3"}, {}},
        TickCase{"WidenedToWholeTicks", -3.2, 4.7, {"-4", "-2", "0", "2", "4", "6"}, {}},
        TickCase{"AllNegative", -7, -2, {"-7", "-6", "-5", "-4", "-3", "-2"}, {}},
        TickCase{"Tiny", 1.3e-9, 2.1e-9,
                 {"1.2E-9", "1.4E-9", "1.6E-9", "1.8E-9", "2E-9", "2.2E-9"}, {}},
        TickCase{"NearTheSmallestNormals", 2e-300, 7e-300,
                 {"2E-300", "3E-300", "4E-300", "5E-300", "6E-300", "7E-300"}, {}},
        TickCase{"Huge", 3e20, 9.5e20, {"3E20", "4E20", "5E20", "6E20", "7E20", "8E20", "9E20", "1E21"}, {}},
        TickCase{"SmallSpanFarFromZero", 1e6, 1e6 + 3,
                 {"1000000", "1000000.5", "1000001", "1000001.5", "1000002", "1000002.5", "1000003"}, {}},
        // A single value: its middle +-10 %, or -1 to 1 around zero.
        TickCase{"ZeroWidth", 5, 5, {"4.4", "4.6", "4.8", "5", "5.2", "5.4", "5.6"}, {}},
        TickCase{"ZeroWidthAtZero", 0, 0, {"-1", "-0.5", "0", "0.5", "1"}, {}},
        TickCase{"ZeroWidthNegative", -200, -200, {"-220", "-210", "-200", "-190", "-180"}, {}},
        // Closer than 15 digits tell apart: drawn as one value.
        TickCase{"NarrowerThanTheDigits", 1, 1 + 1e-14, {"0.9", "0.95", "1", "1.05", "1.1"}, {}}),
    CaseName());

class LogTicks : public testing::TestWithParam<TickCase> {};

TEST_P(LogTicks, DecadesWithTwoAndFiveBetweenFewOfThem) {
  const TickCase& c = GetParam();
  const TicksOrRefusal result = LogAxisTicks(c.low, c.high);
  ASSERT_TRUE(std::holds_alternative<AxisTicks>(result)) << std::get<TicksRefused>(result).reason;
  const AxisTicks& ticks = std::get<AxisTicks>(result);
  EXPECT_EQ(Labels(ticks.labelled), c.labelled);
  EXPECT_EQ(Labels(ticks.unlabelled), c.unlabelled);
  EXPECT_EQ(TickLabel(ticks.low, '.'), c.labelled.front());
  EXPECT_EQ(TickLabel(ticks.high, '.'), c.labelled.back());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LogTicks,
    testing::Values(
        TickCase{"ThreeDecades", 1, 1000, {"1", "10", "100", "1000"}, {}},
        TickCase{"TwoDecadesGetMinorTicks", 3, 70, {"1", "10", "100"}, {"2", "5", "20", "50"}},
        TickCase{"OneDecadeLabelsTwoAndFive", 20, 50, {"10", "20", "50", "100"}, {}},
        TickCase{"ExactDecadesAreTheEnds", 10, 100, {"10", "20", "50", "100"}, {}},
        TickCase{"BelowOne", 0.002, 0.3, {"0.001", "0.01", "0.1", "1"}, {}},
        TickCase{"SingleValueGetsTheDecadesAround", 100, 100, {"10", "100", "1000"}, {"20", "50", "200", "500"}},
        TickCase{"SingleValueBetweenDecades", 150, 150, {"100", "200", "500", "1000"}, {}},
        TickCase{"TinyMagnitudes", 2e-300, 3e-298, {"1E-300", "1E-299", "1E-298", "1E-297"}, {}},
        // 24 decades: every 5th is labelled, the range widened to multiples of 5.
        TickCase{"ManyDecadesLabelEveryFifth",
                 1e-12,
                 1e12,
                 {"1E-15", "1E-10", "1E-5", "1", "100000", "10000000000", "1E15"},
                 {"1E-14", "1E-13", "1E-12", "1E-11", "1E-9", "1E-8", "1E-7", "1E-6", "0.0001", "0.001",
                  "0.01", "0.1", "10", "100", "1000", "10000", "1000000", "10000000", "100000000",
                  "1000000000", "100000000000", "1000000000000", "10000000000000", "100000000000000"}}),
    CaseName());

TEST(TickValues, AreTheNearestDoublesOfTheirDecimals) {
  // Built as integer x step: 3 x 0.1 by addition would be 0.30000000000000004.
  const auto linear = std::get<AxisTicks>(LinearAxisTicks(0, 0.7));
  EXPECT_EQ(linear.labelled, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}));
  const auto negative = std::get<AxisTicks>(LinearAxisTicks(-0.35, 0));
  EXPECT_EQ(negative.labelled, (std::vector<double>{-0.35, -0.3, -0.25, -0.2, -0.15, -0.1, -0.05, 0}));
  const auto log = std::get<AxisTicks>(LogAxisTicks(0.0003, 0.004));
  EXPECT_EQ(log.labelled, (std::vector<double>{0.0001, 0.001, 0.01}));
  EXPECT_EQ(log.unlabelled, (std::vector<double>{0.0002, 0.0005, 0.002, 0.005}));
}

TEST(TickLabels, UseTheGivenDecimalMark) {
  const auto ticks = std::get<AxisTicks>(LinearAxisTicks(0.1, 0.3));
  EXPECT_EQ(Labels(ticks.labelled, ','), (std::vector<std::string>{"0,1", "0,15", "0,2", "0,25", "0,3"}));
}

struct RefusedCase {
  const char* name;
  bool logarithmic;
  double low;
  double high;
  std::string reasonPart;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedTicks : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTicks, SayWhy) {
  const RefusedCase& c = GetParam();
  const TicksOrRefusal result = c.logarithmic ? LogAxisTicks(c.low, c.high) : LinearAxisTicks(c.low, c.high);
  ASSERT_TRUE(std::holds_alternative<TicksRefused>(result));
  EXPECT_NE(std::get<TicksRefused>(result).reason.find(c.reasonPart), std::string::npos)
      << std::get<TicksRefused>(result).reason;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedTicks,
    testing::Values(RefusedCase{"LogAtZero", true, 0, 10, "above zero, and there is 0"},
                    RefusedCase{"LogBelowZero", true, -5, 10, "above zero, and there is -5"},
                    RefusedCase{"LogEndsReversed", true, 10, -0.5, "above zero, and there is -0.5"},
                    RefusedCase{"LogNotANumber", true, kNaN, 10, "not all numbers"},
                    RefusedCase{"LogInfinite", true, 1, kInfinity, "not all finite"},
                    RefusedCase{"LogPastTheLastDecade", true, 1, 1.5e308, "beyond the decades"},
                    RefusedCase{"LinearNotANumber", false, kNaN, 1, "not all finite"},
                    RefusedCase{"LinearInfinite", false, -kInfinity, 0, "not all finite"},
                    RefusedCase{"LinearSpanOverflows", false, -1.7e308, 1.7e308, "span more than"},
                    RefusedCase{"LinearLastTickOverflows", false, 0, 1.7e308, "too large"}),
    CaseName());

// The rules over ranges of every magnitude and sign: 4 to 8 ticks, equal steps of 1, 2 or 5
// x 10^k, the range inside the ticks, each tick a whole multiple of the step.
TEST(LinearTicksOverManyRanges, FollowTheOneTwoFiveRules) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-200, 200);
  for (int round = 0; round < 20000; ++round) {
    const double scale = std::pow(10.0, exponent(random));
    const double a = unit(random) * scale;
    // Every third range is short beside its distance from zero.
    const double b = round % 3 == 0 ? a + (1 + std::fabs(unit(random))) * scale * 1e-3 : unit(random) * scale;
    const TicksOrRefusal result = LinearAxisTicks(a, b);
    ASSERT_TRUE(std::holds_alternative<AxisTicks>(result)) << a << " " << b;
    const std::vector<double>& ticks = std::get<AxisTicks>(result).labelled;
    SCOPED_TRACE(testing::Message() << "range " << a << " to " << b);
    ASSERT_GE(ticks.size(), 4u);
    ASSERT_LE(ticks.size(), 8u);
    EXPECT_LE(ticks.front(), std::min(a, b));
    EXPECT_GE(ticks.back(), std::max(a, b));
    const double step = ticks[1] - ticks[0];
    const int decade = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / std::pow(10.0, decade);
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
        << "step " << step;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-6);
      const double multiple = ticks[i] / step;
      EXPECT_NEAR(multiple, std::round(multiple), 1e-6 * std::max(1.0, std::fabs(multiple)));
    }
  }
}

}  // namespace
}  // namespace torvex::plot
