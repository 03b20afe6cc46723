// Asking for a file to open or save, with the ending of the chosen file type.
#include "build_sheet/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace torvex {

QString FilterSuffix(const QString& filter) {
  static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([^\\s)*]+)"));
  const QRegularExpressionMatch match = firstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<QString> AskFileName(QWidget* parent, const QString& caption, QString& folder, const QString& filters,
                                   FileDialogMode mode) {
  QFileDialog dialog(parent, caption, folder, filters);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (mode == FileDialogMode::Open) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds its default ending to a name without one before it checks for a file to
    // replace, so the ending follows the type chosen.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  folder = dialog.directory().absolutePath();
  return dialog.selectedFiles().front();
}

}  // namespace torvex
