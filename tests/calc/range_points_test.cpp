// The points of a curve's range: linear ranges on their 1-2-2.5-5 step with the ends as given,
// logarithmic ranges rounded to few digits, and the edges of both.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exact_decimal.h"
#include "range_points.h"

namespace torvex {
namespace {

struct RangeCase {
  std::string from;
  std::string to;
  int points;
  bool logarithmic;
  std::string expected;  // the texts of the points, one blank between
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.from << (c.logarithmic ? " log " : " to ") << c.to << " in " << c.points;
}

class RangePoints : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangePoints, AreShortExactDecimals) {
  const RangeCase& c = GetParam();
  const std::optional<ExactDecimal> from = ParseExactDecimal(c.from);
  const std::optional<ExactDecimal> to = ParseExactDecimal(c.to);
  ASSERT_TRUE(from && to);
  const std::vector<ExactDecimal> points =
      c.logarithmic ? LogarithmicRangePoints(*from, *to, c.points) : LinearRangePoints(*from, *to, c.points);
  std::string texts;
  for (const ExactDecimal& point : points) {
    if (!texts.empty()) texts += ' ';
    texts += DecimalText(point, '.');
    // A point's text reads back as the point itself.
    EXPECT_TRUE(CompareValues(*ParseExactDecimal(DecimalText(point, '.')), point) == 0);
  }
  EXPECT_EQ(texts, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Linear, RangePoints,
    ::testing::Values(
        // At most 50 points: a step of 2 would give 51, so 2.5 it is.
        RangeCase{"50", "150", 50, false,
                  "50 52.5 55 57.5 60 62.5 65 67.5 70 72.5 75 77.5 80 82.5 85 87.5 90 92.5 95 97.5 100 102.5 105 "
                  "107.5 110 112.5 115 117.5 120 122.5 125 127.5 130 132.5 135 137.5 140 142.5 145 147.5 150"},
        RangeCase{"50", "200", 4, false, "50 100 150 200"},
        RangeCase{"0.4", "0.7", 4, false, "0.4 0.5 0.6 0.7"},
        RangeCase{"200", "50", 4, false, "200 150 100 50"},
        RangeCase{"-0.3", "-0.9", 4, false, "-0.3 -0.5 -0.75 -0.9"},
        RangeCase{"-1", "1", 5, false, "-1 -0.5 0 0.5 1"},
        RangeCase{"-0.1", "0.1", 3, false, "-0.1 0 0.1"},
        RangeCase{"0.001", "0.002", 3, false, "0.001 0.0015 0.002"},
        // The ends stay as given, off the step, however near its next multiple.
        RangeCase{"32.5", "130", 10, false, "32.5 40 60 80 100 120 130"},
        RangeCase{"49.99", "60", 3, false, "49.99 50 60"},
        RangeCase{"123456789012345", "123456789012346", 3, false, "123456789012345 123456789012345.5 123456789012346"},
        // A step whose multiple needs 19 digits is passed over; no larger one has a multiple between.
        RangeCase{"999999999999999999", "1e18", 3, false, "999999999999999999 1000000000000000000"},
        // Ends too far apart in size to share an exponent in 128 bits.
        RangeCase{"1e-300", "1", 3, false, "1e-300 0.5 1"},
        RangeCase{"1e300", "3e300", 5, false, "1e+300 1.5e+300 2e+300 2.5e+300 3e+300"},
        RangeCase{"50", "150", 2, false, "50 150"},
        RangeCase{"5", "5.0", 10, false, "5"}));

INSTANTIATE_TEST_SUITE_P(
    Logarithmic, RangePoints,
    ::testing::Values(RangeCase{"10", "1000", 5, true, "10 31.6 100 316 1000"},
                      RangeCase{"1", "10", 11, true, "1 1.26 1.58 2 2.51 3.16 3.98 5.01 6.31 7.94 10"},
                      RangeCase{"1000", "10", 3, true, "1000 100 10"},
                      // Three digits would put 1.00 on the first end: four keep every point apart.
                      RangeCase{"1", "1.01", 4, true, "1 1.003 1.007 1.01"},
                      // Even fifteen digits cannot part these: the points between are left out.
                      RangeCase{"1", "1.00000000000001", 4, true, "1 1.00000000000001"},
                      RangeCase{"0", "10", 5, true, "0 10"},
                      RangeCase{"10", "10", 5, true, "10"}));

}  // namespace
}  // namespace torvex
