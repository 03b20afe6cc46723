// The application object.
#include "torvex_application.h"

#include <QEvent>

#include "decimal_mark_setting.h"
#include "error_display.h"

namespace torvex {

TorvexApplication::TorvexApplication(int& argc, char** argv, QString applicationTitle)
    : QApplication(argc, argv), title_(std::move(applicationTitle)) {}

bool TorvexApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException(title_);
    return false;
  }
}

bool TorvexApplication::event(QEvent* event) {
  // Conversions after the change use the new mark; texts already shown keep theirs.
  if (event->type() == QEvent::LocaleChange) ReadDecimalMarkFromLocale();
  return QApplication::event(event);
}

}  // namespace torvex
