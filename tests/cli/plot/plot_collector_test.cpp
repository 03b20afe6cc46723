// A sweep's designs collected into its chart: a point per design at its x, a gap where a design
// has no value, a line per value of a second sweep, and the x ranges whose designs warn.
#include "plot/plot_collector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_options.h"
#include "options/command_line.h"
#include "run_designs.h"
#include "sources/generated_sweep_source.h"

namespace torvex::cli::testing {
namespace {

// The chart a command line asks for, made through the sweep's own source and evaluation.
plot::Chart ChartOf(const std::vector<std::string>& args) {
  std::vector<const char*> pointers;
  for (const std::string& arg : args) pointers.push_back(arg.c_str());
  auto parsed = ParseCommandLine(pointers);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    ADD_FAILURE() << usage->message;
    return {};
  }
  const CommandLine line = std::get<CommandLine>(parsed);
  const PlotRequest request = *std::get<std::optional<PlotRequest>>(ReadPlotRequest(line));
  RunSettings settings;
  if (line.maxFluxText) settings.checks.maxFlux = std::stod(std::string(*line.maxFluxText));
  GeneratedSweepSource source(line.sweeps, line.topology, DescriptionOf(line.topology).name, line.texts, nullptr, '.');
  PlotCollector collector(request, line.sweeps, line.topology, line.texts, '.');
  RunDesigns(source, collector, settings);
  auto chart = collector.MakeChart();
  if (const auto* problem = std::get_if<std::string>(&chart)) {
    ADD_FAILURE() << *problem;
    return {};
  }
  return std::get<plot::Chart>(std::move(chart));
}

// The flyback example with one input swept and a chart asked for.
std::vector<std::string> FlybackSweeping(const std::string& option, const std::string& axis,
                                         const std::vector<std::string>& more) {
  std::vector<std::string> args = Args(kFlybackExample, {{"--" + option, std::nullopt}});
  args.insert(args.end(), {"--sweep", option + "=" + axis, "--plot", "c.svg"});
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The flyback example's primary turns at a frequency: UdcMin × Ton ÷ (100 × ΔB × Ae), with
// Ton = 1000 × Dmax ÷ f.
double FlybackTurns(double kiloHertz) { return 97.75 * (1000 * 0.45 / kiloHertz) / (100 * 0.2 * 0.5); }

TEST(PlotCollector, PutsEachDesignAtItsXWithTwoUnitsOnTwoAxes) {
  const plot::Chart chart = ChartOf(FlybackSweeping("freq-khz", "50:200:50", {"--plot-y", "Turns,PeakCurrent"}));
  EXPECT_EQ(chart.x.name, "工作频率f(kHz)");
  EXPECT_EQ(chart.leftY.name, "初级匝数N(T)");
  ASSERT_TRUE(chart.rightY);
  EXPECT_EQ(chart.rightY->name, "峰值电流If(A)");
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[1].axis, plot::YAxisSide::Right);
  const std::vector<double> frequencies = {50, 100, 150, 200};
  ASSERT_EQ(chart.series[0].points.size(), frequencies.size());
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    EXPECT_EQ(chart.series[0].points[i].x, frequencies[i]);
    ASSERT_TRUE(chart.series[0].points[i].y);
    EXPECT_NEAR(*chart.series[0].points[i].y, FlybackTurns(frequencies[i]), 1e-12);
    // 2.2 × Pout ÷ (UinMin × Dmax) does not depend on the frequency.
    ASSERT_TRUE(chart.series[1].points[i].y);
    EXPECT_NEAR(*chart.series[1].points[i].y, 2.2 * 50 / (85 * 0.45), 1e-12);
  }
  EXPECT_TRUE(chart.note.empty());
  // The title says what stays fixed, and not what varies.
  EXPECT_NE(chart.title.find("Po=50"), std::string::npos) << chart.title;
  EXPECT_EQ(chart.title.find("f="), std::string::npos) << chart.title;
}

TEST(PlotCollector, RefusedDesignsAreGapsNotZeros) {
  // A duty cycle above 0.5 is refused by validation.
  const plot::Chart chart = ChartOf(FlybackSweeping("duty-max", "0.4:0.7:0.1", {"--plot-y", "Turns"}));
  ASSERT_EQ(chart.series.size(), 1u);
  const std::vector<plot::Point>& points = chart.series[0].points;
  ASSERT_EQ(points.size(), 4u);
  EXPECT_TRUE(points[0].y && points[1].y);
  EXPECT_FALSE(points[2].y);
  EXPECT_FALSE(points[3].y);
  EXPECT_NE(chart.note.find("2 个设计无结果"), std::string::npos) << chart.note;
}

TEST(PlotCollector, SecondSweepGivesALinePerValue) {
  std::vector<std::string> args = Args(kFlybackExample, {{"--freq-khz", std::nullopt}, {"--pout", std::nullopt}});
  args.insert(args.end(), {"--sweep", "freq-khz=50,100", "--sweep", "pout=40,60", "--plot", "c.svg", "--plot-y",
                           "PeakCurrent"});
  const plot::Chart chart = ChartOf(args);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].name, "pout=40");
  EXPECT_EQ(chart.series[1].name, "pout=60");
  for (const plot::Series& series : chart.series) ASSERT_EQ(series.points.size(), 2u);
  ASSERT_TRUE(chart.series[1].points[1].y);
  EXPECT_NEAR(*chart.series[1].points[1].y, 2.2 * 60 / (85 * 0.45), 1e-12);
  EXPECT_FALSE(chart.rightY);
}

TEST(PlotCollector, WarnedDesignsAreShadedHalfWayToTheirNeighbours) {
  // For a flyback the flux swing entered is the peak: 0.3 and 0.4 T exceed a 0.25 T core.
  const plot::Chart chart =
      ChartOf(FlybackSweeping("delta-b", "0.1:0.4:0.1", {"--plot-y", "Turns", "--max-flux", "0.25"}));
  ASSERT_EQ(chart.warnings.size(), 1u);
  EXPECT_EQ(chart.warnings[0].kind, plot::WarningKind::Saturation);
  EXPECT_NEAR(chart.warnings[0].from, 0.25, 1e-12);
  EXPECT_NEAR(chart.warnings[0].to, 0.4, 1e-12);
}

}  // namespace
}  // namespace torvex::cli::testing
