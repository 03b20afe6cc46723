// Charts of a sweep (the dense sample: two series, gaps, a warning range, the current design):
// 1,000 designs written as SVG and as PNG files (through the atomic save, flush to the disk
// included), and 200 designs painted into an image as a window would.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <string>

#include "paint_chart.h"
#include "sample_charts.h"
#include "write_chart.h"

namespace {

using namespace torvex::plot;

void WriteChartFile(benchmark::State& state, const char* extension) {
  const Chart chart = samples::DenseSweep(static_cast<int>(state.range(0)));
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("chart")).toStdString() + extension;
  for (auto _ : state) {
    if (auto failure = WriteChart(path, chart, QSize(800, 500))) {
      state.SkipWithError(failure->c_str());
      return;
    }
  }
}

void BM_WriteSvg(benchmark::State& state) { WriteChartFile(state, ".svg"); }
BENCHMARK(BM_WriteSvg)->Arg(1000)->ArgName("designs")->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) { WriteChartFile(state, ".png"); }
BENCHMARK(BM_WritePng)->Arg(1000)->ArgName("designs")->Unit(benchmark::kMillisecond);

void BM_PaintIntoImage(benchmark::State& state) {
  const Chart chart = samples::DenseSweep(static_cast<int>(state.range(0)));
  QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintChart(painter, image.size(), chart);
  }
}
BENCHMARK(BM_PaintIntoImage)->Arg(200)->Arg(1000)->ArgName("designs")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
