// The report command. Qt still draws the PDF, on its offscreen platform, so no display is needed.
#include "build_sheet/report_command.h"

#include <cstdio>

#include <QApplication>

#include "application_look.h"
#include "build_sheet/design_file_io.h"
#include "build_sheet/design_report.h"
#include "decimal_mark_setting.h"
#include "fp_environment.h"

namespace torvex {
namespace {

int Fail(const QString& message, int status) {
  std::fprintf(stderr, "torvex: %s\n", message.toUtf8().constData());
  return status;
}

}  // namespace

int RunReportCommand(int& argc, char** argv, const std::string& designPath, const std::string& reportPath) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  InitFloatingPoint();
  QApplication application(argc, argv);
  ApplyApplicationLook();
  ReadDecimalMarkFromLocale();

  auto read = ReadDesignFileAt(QString::fromStdString(designPath));
  if (const auto* message = std::get_if<QString>(&read)) return Fail(*message, 65);
  const DesignFile& file = std::get<DesignFile>(read);
  // A file's texts are read with the mark they were typed with.
  const char decimalMark = file.decimalMark.value_or(CurrentDecimalMark());
  auto content = ReportContentOf(file, decimalMark, QDate::currentDate());
  if (const auto* message = std::get_if<QString>(&content)) {
    return Fail(QString::fromStdString(designPath) + QStringLiteral(": ") + *message, 65);
  }
  if (auto failure = WriteDesignReport(QString::fromStdString(reportPath), std::get<ReportContent>(content))) {
    return Fail(*failure, 73);
  }
  return 0;
}

}  // namespace torvex
