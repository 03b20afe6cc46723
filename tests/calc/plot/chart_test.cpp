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
