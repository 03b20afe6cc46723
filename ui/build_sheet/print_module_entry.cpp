// The print module the build sheet loads for 打印: the system's print dialog and the printer.
#include "build_sheet/print_module_entry.h"

#include <type_traits>

#include <QPrintDialog>
#include <QPrinter>

extern "C" __attribute__((visibility("default"))) bool torvex_print_pages(QWidget* parent, const QString& title,
                                                                          const QPageLayout& layout,
                                                                          torvex::PaintPages paint,
                                                                          const void* context) {
  static_assert(std::is_same_v<decltype(&torvex_print_pages), torvex::PrintPagesFunction>);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(layout);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return false;
  paint(printer, context);
  return true;
}
