// The chart module torvex-calc loads for --plot: one C entry point around WriteChart, with the
// offscreen Qt application it needs made on the first call.
#include "chart_module_entry.h"

#include <cstdio>

#include <QGuiApplication>

#include "write_chart.h"

namespace {

// Qt lives as long as the program once the module is loaded: the application object is made
// once and never destroyed, since the program ends soon after and Qt's own objects refer to it.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "torvex-calc";
  static char* argv[] = {name, nullptr};
  // A chart needs no display, wherever the program runs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own notes (a runtime folder it falls back on, say) are not the program's to print: what
  // goes wrong with the chart comes back as the entry point's message.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  new QGuiApplication(argc, argv);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int torvex_write_chart(const torvex::plot::Chart* chart,
                                                                         const char* path, int width, int height,
                                                                         char* message, unsigned long capacity) {
  static_assert(std::is_same_v<decltype(&torvex_write_chart), torvex::plot::WriteChartFunction>);
  EnsureApplication();
  const std::optional<std::string> failure = torvex::plot::WriteChart(path, *chart, QSize(width, height));
  if (!failure) return 0;
  std::snprintf(message, capacity, "%s", failure->c_str());
  return 1;
}
