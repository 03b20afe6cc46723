// The design report: the date, the build sheet with its winding picture and warnings (what to
// wind, first), the inputs and results of the calculation it rests on, and every figure's formula
// with the user's own numbers, on A4 pages. Written as a PDF or sent to a printer.
#pragma once

#include <optional>
#include <variant>

#include <QByteArray>
#include <QDate>
#include <QString>

#include "built_design.h"
#include "design_file.h"

class QPagedPaintDevice;
class QWidget;

namespace torvex {

struct ReportContent {
  DesignFile file;
  // The calculation the report shows: the build-out's, on the core's Ae, when a core is chosen;
  // the main window's otherwise.
  DesignCalculated calculated;
  std::optional<BuiltDesign> built;  // the build-out, when a core is chosen
  char decimalMark = '.';
  QDate date;
};

// The report a design file gives, or the message why it gives none (a complaint of the inputs,
// a calculation failure, a choice that cannot be read, a refused build-out).
std::variant<ReportContent, QString> ReportContentOf(const DesignFile& file, char decimalMark, QDate date);

// Paints the report onto the pages of device, starting on its current page.
void PaintDesignReport(QPagedPaintDevice& device, const ReportContent& content);

// The report as an A4 PDF.
QByteArray DesignReportPdf(const ReportContent& content);

// Writes the report as an A4 PDF to path, atomically; the message of what failed, or nullopt.
std::optional<QString> WriteDesignReport(const QString& path, const ReportContent& content);

// Asks for a printer with the system's dialog and prints the report there; the message of what
// failed, or nullopt (printed, or cancelled by the user).
std::optional<QString> PrintDesignReport(QWidget* parent, const ReportContent& content);

}  // namespace torvex
