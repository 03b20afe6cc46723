// The chart model's shared rules: which points form one unbroken line, axis captions, and the
// chart's own words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart.h"
#include "chart_texts.h"
#include "test_names.h"

namespace torvex::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RunsCase {
  const char* name;
  std::vector<Point> points;
  std::vector<std::pair<std::size_t, std::size_t>> runs;
};

void PrintTo(const RunsCase& c, std::ostream* out) { *out << c.name; }

class Runs : public testing::TestWithParam<RunsCase> {};

TEST_P(Runs, BreakAtEveryPointWithoutAFiniteValue) {
  const RunsCase& c = GetParam();
  EXPECT_EQ(UnbrokenRuns(Series{"s", YAxisSide::Left, c.points}), c.runs);
}

using Runs_ = std::vector<std::pair<std::size_t, std::size_t>>;

INSTANTIATE_TEST_SUITE_P(
    Rows, Runs,
    testing::Values(RunsCase{"Empty", {}, {}},
                    RunsCase{"OneLine", {{1, 2}, {2, 3}, {3, 4}}, Runs_{{0, 3}}},
                    RunsCase{"GapInTheMiddle", {{1, 2}, {2, std::nullopt}, {3, 4}, {4, 5}}, Runs_{{0, 1}, {2, 4}}},
                    RunsCase{"GapsAtBothEnds", {{1, std::nullopt}, {2, 3}, {3, 4}, {4, std::nullopt}}, Runs_{{1, 3}}},
                    RunsCase{"NeighbouringGaps", {{1, 1}, {2, std::nullopt}, {3, std::nullopt}, {4, 1}}, Runs_{{0, 1}, {3, 4}}},
                    RunsCase{"ZeroIsAValueNotAGap", {{1, 0}, {2, 0}}, Runs_{{0, 2}}},
                    RunsCase{"NotFiniteValuesBreakToo", {{1, 1}, {2, kNaN}, {3, 1}, {4, kInfinity}, {5, 1}},
                             Runs_{{0, 1}, {2, 3}, {4, 5}}},
                    RunsCase{"NotFiniteXBreaks", {{1, 1}, {kNaN, 1}, {3, 1}}, Runs_{{0, 1}, {2, 3}}},
                    RunsCase{"AllGaps", {{1, std::nullopt}, {2, std::nullopt}}, {}}),
    CaseName());

TEST(WarnedRanges, ReachHalfWayToTheDesignsBeside) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, bool>> designs;  // x, and whether the windings do not fit
    std::vector<std::pair<double, double>> ranges;
  };
  const Case cases[] = {
      {"none", {{1, false}, {2, false}}, {}},
      {"one_inside", {{1, false}, {2, true}, {4, false}}, {{1.5, 3}}},
      {"from_the_first", {{1, true}, {2, true}, {3, false}}, {{1, 2.5}}},
      {"to_the_last", {{1, false}, {2, true}, {3, true}}, {{1.5, 3}}},
      {"two_apart", {{1, true}, {2, false}, {3, true}}, {{1, 1.5}, {2.5, 3}}},
      // A sweep met in another order is ranged by x.
      {"unordered", {{3, true}, {1, false}, {2, true}}, {{1.5, 3}}},
      {"all_of_one", {{5, true}}, {{5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<WarnedDesign> designs;
    for (const auto& [x, doesNotFit] : c.designs) designs.push_back({x, false, doesNotFit});
    const std::vector<WarningRange> ranges = WarnedRanges(designs);
    ASSERT_EQ(ranges.size(), c.ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_EQ(ranges[i].from, c.ranges[i].first);
      EXPECT_EQ(ranges[i].to, c.ranges[i].second);
      EXPECT_EQ(ranges[i].kind, WarningKind::DoesNotFit);
      EXPECT_EQ(ranges[i].label, "绕不下");
    }
  }
}

TEST(WarnedRanges, KeepEachWarningApartSaturationFirst) {
  // The second design saturates, the second and third do not fit.
  const std::vector<WarningRange> ranges =
      WarnedRanges({{1, false, false}, {2, true, true}, {3, false, true}, {4, false, false}});
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].kind, WarningKind::Saturation);
  EXPECT_EQ(ranges[0].label, "饱和");
  EXPECT_EQ(ranges[0].from, 1.5);
  EXPECT_EQ(ranges[0].to, 2.5);
  EXPECT_EQ(ranges[1].kind, WarningKind::DoesNotFit);
  EXPECT_EQ(ranges[1].from, 1.5);
  EXPECT_EQ(ranges[1].to, 3.5);
}

TEST(AxisCaptions, PutTheUnitInParentheses) {
  EXPECT_EQ(AxisCaption({"频率", "kHz", AxisScale::Linear}), "频率 (kHz)");
  EXPECT_EQ(AxisCaption({"匝比", "", AxisScale::Logarithmic}), "匝比");
}

TEST(ChartTexts, NameTheWarningsAndTheDesignsWithoutResult) {
  EXPECT_EQ(WarningLabel(WarningKind::Saturation), "饱和");
  EXPECT_EQ(WarningLabel(WarningKind::DoesNotFit), "绕不下");
  EXPECT_EQ(WarningLabel(WarningKind::Other), "警告");
  EXPECT_EQ(UnfinishedDesignsNote(0), "");
  EXPECT_EQ(UnfinishedDesignsNote(3), "3 个设计无结果");
  EXPECT_EQ(UnfinishedDesignsNote(120), "120 个设计无结果");
  EXPECT_EQ(CurrentDesignLabel(), "当前设计");
}

}  // namespace
}  // namespace torvex::plot
