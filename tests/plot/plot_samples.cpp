// Writes every sample chart as PNG and SVG into a folder, to look at: plot_samples FOLDER [W H].
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sample_charts.h"
#include "write_chart.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: plot_samples FOLDER [WIDTH HEIGHT]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const QSize size = argc == 4 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(640, 400);
  QDir().mkpath(QString::fromStdString(folder));
  int status = 0;
  for (const auto& [name, chart] : torvex::plot::samples::AllSamples()) {
    for (const char* extension : {".png", ".svg"}) {
      if (auto failure = torvex::plot::WriteChart(folder + "/" + name + extension, chart, size)) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        status = 1;
      }
    }
  }
  return status;
}
