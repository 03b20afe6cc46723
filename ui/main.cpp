// Program entry: floating-point environment, decimal mark and title first, then the
// application object, the main window and the event loop. Always exits with status 0.
#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "application_look.h"
#include "application_title.h"
#include "decimal_mark_setting.h"
#include "error_display.h"
#include "fp_environment.h"
#include "torvex_application.h"

namespace {

// About windows belong to no window; whatever is still open goes with the program.
void DestroyAboutWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<torvex::TForm2*>(window) != nullptr) delete window;
  }
}

}  // namespace

int main(int argc, char** argv) {
  torvex::InitFloatingPoint();
  torvex::ReadDecimalMarkFromLocale();
  const QString title =
      QString::fromStdString(torvex::ApplicationTitleFromPath(argc > 0 ? argv[0] : ""));

  torvex::TorvexApplication app(argc, argv, title);
  try {
    torvex::ApplyApplicationLook();
    torvex::TForm1 form1(title);
    QApplication::exec();
    DestroyAboutWindows();
  } catch (...) {
    torvex::ShowCurrentException(title);
  }
  return 0;
}
