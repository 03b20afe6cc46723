// The build sheet's work for one change of a choice (the whole recalculation and the repaint of
// its figures and picture), its curve of 200 designs, suggesting cores, and writing the PDF
// report: the sheet and its curve must follow a change within one frame, 16 ms, and the report
// come in well under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "Unit1.h"
#include "application_look.h"
#include "build_sheet/build_sheet_window.h"
#include "build_sheet/core_picker.h"
#include "build_sheet/curve_tab.h"
#include "build_sheet/design_report.h"
#include "fp_environment.h"
#include "worked_examples.h"

namespace {

using namespace torvex;

// Closes the main window's start-up notice as soon as it shows.
std::unique_ptr<TForm1> StartedForm() {
  QTimer dismiss;
  dismiss.setInterval(10);
  QObject::connect(&dismiss, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  dismiss.start();
  return std::make_unique<TForm1>(QStringLiteral("Torvex"));
}

// The main window with the flyback example and the sheet on an ETD 29.
struct Sheet {
  Sheet() : owner(StartedForm()), form(*owner) {
    for (int box = 1; box <= kInputCount; ++box) {
      form.Edit(box)->setText(QString::fromUtf8(examples::kFlyback.inputs[box - 1].data(),
                                                static_cast<qsizetype>(examples::kFlyback.inputs[box - 1].size())));
    }
    sheet = form.OpenBuildSheet();
    sheet->Cores->Choose("ETD29");
    sheet->Recalculate();
  }
  std::unique_ptr<TForm1> owner;
  TForm1& form;
  BuildSheetWindow* sheet = nullptr;
};

void BM_SheetFollowsAChange(benchmark::State& state) {
  Sheet on;
  for (auto _ : state) {
    on.sheet->Recalculate();
    on.sheet->repaint();  // the figures and the winding picture painted, not only scheduled
  }
}
BENCHMARK(BM_SheetFollowsAChange)->Unit(benchmark::kMillisecond);

// The curve tab's 200 designs along the frequency, each built out, and the chart repainted.
void BM_CurveFollowsAChange(benchmark::State& state) {
  Sheet on;
  on.sheet->Tabs->setCurrentWidget(on.sheet->Curve);
  on.sheet->Curve->StepsBox->setValue(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    on.sheet->Curve->Refresh();
    on.sheet->Curve->repaint();
  }
}
BENCHMARK(BM_CurveFollowsAChange)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_SheetSuggestsCores(benchmark::State& state) {
  Sheet on;
  for (auto _ : state) on.sheet->SuggestButton->click();
}
BENCHMARK(BM_SheetSuggestsCores)->Unit(benchmark::kMillisecond);

void BM_ReportAsPdf(benchmark::State& state) {
  Sheet on;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  for (auto _ : state) {
    if (on.sheet->ExportReport(path)) state.SkipWithError("the report was not written");
  }
}
BENCHMARK(BM_ReportAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  InitFloatingPoint();
  QApplication application(argc, argv);
  ApplyApplicationLook();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
