// The values of one --sweep: grids that land on their decimals, lists, the limits, and every
// way an axis text can be wrong.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sources/sweep_axis.h"

namespace torvex::cli {
namespace {

std::vector<std::string> Values(const std::string& axisText, char decimalMark = '.') {
  const auto parsed = ParseSweepAxis(axisText);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return {"error: " + *problem};
  const SweepAxis& axis = std::get<SweepAxis>(parsed);
  std::vector<std::string> values;
  for (std::uint64_t i = 0; i < ValueCount(axis); ++i) values.push_back(ValueText(axis, i, decimalMark));
  return values;
}

using Texts = std::vector<std::string>;

TEST(SweepAxis, RangesLandOnTheirDecimals) {
  EXPECT_EQ(Values("freq-khz=0.1:0.5:0.1"), (Texts{"0.1", "0.2", "0.3", "0.4", "0.5"}));
  EXPECT_EQ(Values("freq-khz=0.1:0.5:0.1", ','), (Texts{"0,1", "0,2", "0,3", "0,4", "0,5"}));
  EXPECT_EQ(Values("pout=1:2:0.3"), (Texts{"1", "1.3", "1.6", "1.9"}));  // TO off the grid
  EXPECT_EQ(Values("pout=5:1:-2"), (Texts{"5", "3", "1"}));
  EXPECT_EQ(Values("pout=-0.5:0.5:0.25"), (Texts{"-0.5", "-0.25", "0", "0.25", "0.5"}));
  EXPECT_EQ(Values("pout=2:2:1"), (Texts{"2"}));
  EXPECT_EQ(Values("pout=2:2:-1"), (Texts{"2"}));
  EXPECT_EQ(Values("core-area=1e-3:3e-3:1e-3"), (Texts{"0.001", "0.002", "0.003"}));
  // The widest range of 18-digit ends; a value of 19 digits (8000000000000000001 from
  // -999999999999999999:9e18:9e18) would be one --sweep cannot read back, so that range is refused.
  EXPECT_EQ(Values("pout=-999999999999999999:999999999999999999:999999999999999999"),
            (Texts{"-999999999999999999", "0", "999999999999999999"}));
  EXPECT_EQ(Values("pout=-999999999999999999:9e18:9e18"),
            (Texts{"error: needs more than 18 digits to put FROM, TO and STEP on one grid"}));
}

TEST(SweepAxis, ListsKeepTheirOrder) {
  EXPECT_EQ(Values("duty-max=0.45,0.3,1e-3"), (Texts{"0.45", "0.3", "0.001"}));
  EXPECT_EQ(Values("duty-max=0.45,0.3", ','), (Texts{"0,45", "0,3"}));
  EXPECT_EQ(Values("topology=forward,0,flyback"), (Texts{"forward", "0", "flyback"}));
  EXPECT_EQ(Values("pout=7"), (Texts{"7"}));
}

TEST(SweepAxis, ValueCountLimit) {
  EXPECT_EQ(ValueCount(std::get<SweepAxis>(ParseSweepAxis("pout=1:1000000000:1"))), 1'000'000'000u);
  EXPECT_EQ(Values("pout=1:1000000001:1"), (Texts{"error: gives more than 1000000000 values"}));
  EXPECT_EQ(Values("pout=0:1:0.000000001"), (Texts{"error: gives more than 1000000000 values"}));
}

struct BadAxisText {
  std::string axisText;
  std::string problem;
};

void PrintTo(const BadAxisText& c, std::ostream* os) { *os << "'" << c.axisText << "'"; }

class SweepAxisRefused : public ::testing::TestWithParam<BadAxisText> {};

TEST_P(SweepAxisRefused, SaysWhatIsWrong) {
  EXPECT_EQ(Values(GetParam().axisText), Texts{"error: " + GetParam().problem});
}

INSTANTIATE_TEST_SUITE_P(
    AxisTexts, SweepAxisRefused,
    ::testing::Values(BadAxisText{"pout", "needs the form NAME=FROM:TO:STEP or NAME=V1,V2,..."},
                      BadAxisText{"pout=", "has no values"},
                      BadAxisText{"pout=1:5:0", "has a STEP of 0"},
                      BadAxisText{"pout=1:5:-1", "has a STEP that leads away from TO"},
                      BadAxisText{"pout=5:1:1", "has a STEP that leads away from TO"},
                      BadAxisText{"pout=1:5", "needs FROM:TO:STEP or a list V1,V2,..."},
                      BadAxisText{"pout=1:5:1:1", "needs FROM:TO:STEP or a list V1,V2,..."},
                      BadAxisText{"pout=1:x:1", "TO is no decimal number of at most 18 digits"},
                      BadAxisText{"pout=1e-30:1e30:1e29", "needs more than 18 digits to put FROM, TO and STEP on one grid"},
                      BadAxisText{"pout=1,,2", "has an empty value in its list"},
                      BadAxisText{"pout=1,", "has an empty value in its list"},
                      BadAxisText{"pout=1,abc", "lists a value that is no decimal number of at most 18 digits"},
                      BadAxisText{"topology=flyback,push-pull",
                              "lists an unknown topology (expected flyback, forward, bridge, 0, 1 or 2)"},
                      BadAxisText{"pout=-1e-19:.5:1e-4", "needs more than 18 digits to put FROM, TO and STEP on one grid"},
                      BadAxisText{"topology=0:2:1", "takes a list of topologies, not a range"},
                      BadAxisText{"power=1,2", "names no input: 'power' (expected topology, uin-min, uin-max, pout, "
                                           "freq-khz, current-density, fill-factor, delta-b, duty-max, core-area, "
                                           "efficiency, core, output-volts)"},
                      BadAxisText{"Pout=1,2", "names no input: 'Pout' (expected topology, uin-min, uin-max, pout, "
                                          "freq-khz, current-density, fill-factor, delta-b, duty-max, core-area, "
                                          "efficiency, core, output-volts)"},
                      BadAxisText{"core=ETD29,ETD31", "lists an unknown core 'ETD31' (nearest: ETD 34/17/11, "
                                                      "ETD 39/20/13, ETD 19/14/8)"},
                      BadAxisText{"core=1:3:1", "takes a list of cores, not a range"}));

TEST(SweepAxis, DesignCountIsTheProductUpToTheLimit) {
  const auto axis = [](const std::string& axisText) { return std::get<SweepAxis>(ParseSweepAxis(axisText)); };
  EXPECT_EQ(DesignCount(std::vector<SweepAxis>{}), 1u);
  EXPECT_EQ(DesignCount(std::vector<SweepAxis>{axis("pout=1:3:1"), axis("topology=0,forward")}), 6u);
  const SweepAxis thousand = axis("pout=1:1000:1");
  EXPECT_EQ(DesignCount(std::vector<SweepAxis>{thousand, thousand, thousand}), 1'000'000'000u);
  EXPECT_EQ(DesignCount(std::vector<SweepAxis>{thousand, thousand, thousand, axis("pout=1,2")}), 0u);
  EXPECT_EQ(DesignCount(std::vector<SweepAxis>{axis("pout=1:1000000000:1"), axis("pout=1:1000000000:1"),
                                               axis("pout=1:1000000000:1")}),
            0u);
}

}  // namespace
}  // namespace torvex::cli
