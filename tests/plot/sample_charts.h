// Charts of made-up but plausible sweeps, one per feature of the painter: for looking at the
// pictures (plot_samples) and for the tests that read them back.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart.h"
#include "chart_texts.h"

namespace torvex::plot::samples {

// Turns of a forward design against frequency: N = 2295 / f for a core area of 0.8 cm2, and
// in proportion for others.
inline double Turns(double frequencyKHz, double coreArea) { return 2295 / frequencyKHz * 0.8 / coreArea; }

inline Axis FrequencyAxis(AxisScale scale = AxisScale::Linear) { return {"频率", "kHz", scale}; }

inline Series TurnsSeries(const std::string& name, double coreArea, double from, double to, double step) {
  Series series{name, YAxisSide::Left, {}};
  for (double f = from; f <= to + step / 2; f += step) series.points.push_back({f, Turns(f, coreArea)});
  return series;
}

inline Chart OneResult() {
  Chart chart;
  chart.title = "正激变压器：匝数与开关频率";
  chart.x = FrequencyAxis();
  chart.leftY = {"初级匝数", "", AxisScale::Linear};
  chart.series.push_back(TurnsSeries("匝数", 0.8, 50, 300, 25));
  chart.marked = MarkedPoint{100, Turns(100, 0.8), YAxisSide::Left, CurrentDesignLabel()};
  return chart;
}

inline Chart TwoResultsTwoAxes() {
  Chart chart;
  chart.title = "匝数和窗口面积";
  chart.x = FrequencyAxis();
  chart.leftY = {"初级匝数", "", AxisScale::Linear};
  chart.rightY = Axis{"窗口面积", "cm2", AxisScale::Linear};
  chart.series.push_back(TurnsSeries("匝数", 0.8, 50, 300, 10));
  Series window{"窗口面积", YAxisSide::Right, {}};
  for (double f = 50; f <= 300; f += 10) window.points.push_back({f, 0.62 * 100 / f + 0.05});
  chart.series.push_back(std::move(window));
  return chart;
}

inline Chart FamilyWithLegend() {
  Chart chart;
  chart.title = "不同磁芯截面积下的匝数";
  chart.x = FrequencyAxis();
  chart.leftY = {"初级匝数", "", AxisScale::Linear};
  for (double area : {0.4, 0.6, 0.8, 1.0, 1.25}) {
    chart.series.push_back(TurnsSeries("Ae = " + std::to_string(area).substr(0, 4) + " cm2", area, 40, 400, 10));
  }
  return chart;
}

inline Chart LogFrequency() {
  Chart chart;
  chart.title = "匝数与频率（对数坐标）";
  chart.x = FrequencyAxis(AxisScale::Logarithmic);
  chart.leftY = {"初级匝数", "", AxisScale::Logarithmic};
  Series series{"匝数", YAxisSide::Left, {}};
  for (int i = 0; i <= 40; ++i) {
    const double f = 10 * std::pow(10.0, i / 20.0);
    series.points.push_back({f, Turns(f, 0.8)});
  }
  chart.series.push_back(std::move(series));
  return chart;
}

inline Chart WithGaps() {
  Chart chart = OneResult();
  chart.title = "有几个设计无结果";
  chart.marked.reset();
  // Gaps at 125 and 225 kHz leave 200 kHz alone between them.
  for (Point& p : chart.series[0].points) {
    if (p.x == 125 || p.x == 175 || p.x == 225) p.y.reset();
  }
  chart.note = UnfinishedDesignsNote(3);
  return chart;
}

inline Chart WithWarnings() {
  Chart chart = OneResult();
  chart.title = "饱和与绕不下的范围";
  chart.warnings.push_back({50, 70, WarningLabel(WarningKind::Saturation), WarningKind::Saturation});
  chart.warnings.push_back({260, 300, WarningLabel(WarningKind::DoesNotFit), WarningKind::DoesNotFit});
  return chart;
}

// A dense sweep with everything at once: turns on the left, core loss on a logarithmic right
// axis, one design in fifty without a result, a saturation range, the current design, a note.
inline Chart DenseSweep(int designs) {
  Chart chart;
  chart.title = "正激变压器：匝数和磁芯损耗";
  chart.x = FrequencyAxis();
  chart.leftY = {"初级匝数", "", AxisScale::Linear};
  chart.rightY = Axis{"磁芯损耗", "W", AxisScale::Logarithmic};
  Series turns{"匝数", YAxisSide::Left, {}};
  Series loss{"磁芯损耗", YAxisSide::Right, {}};
  for (int i = 0; i < designs; ++i) {
    const double f = 20 + 480.0 * i / (designs - 1);
    const bool failed = i % 50 == 49;
    turns.points.push_back({f, failed ? std::optional<double>() : Turns(f, 0.8)});
    loss.points.push_back({f, failed ? std::optional<double>() : 0.01 * std::pow(f, 1.4)});
  }
  chart.series = {turns, loss};
  chart.warnings.push_back({20, 45, WarningLabel(WarningKind::Saturation), WarningKind::Saturation});
  chart.marked = MarkedPoint{100, Turns(100, 0.8), YAxisSide::Left, CurrentDesignLabel()};
  chart.note = UnfinishedDesignsNote(static_cast<std::size_t>(designs / 50));
  return chart;
}

// Every sample with the file name it is written under.
inline std::vector<std::pair<std::string, Chart>> AllSamples() {
  return {{"one-result", OneResult()},           {"two-axes", TwoResultsTwoAxes()},
          {"family-legend", FamilyWithLegend()}, {"log-axes", LogFrequency()},
          {"gaps", WithGaps()},                  {"warnings", WithWarnings()},
          {"dense", DenseSweep(1000)}};
}

}  // namespace torvex::plot::samples
