// The error display.
#include "error_display.h"

#include <exception>

#include "application_message_box.h"
#include "errors.h"
#include "fp_environment.h"

namespace torvex {

void ShowErrorDisplay(const QString& applicationTitle, std::string_view message) {
  ApplicationMessageBox(QString::fromStdString(ErrorDisplayText(message)), applicationTitle,
                        QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
}

void ShowCurrentException(const QString& applicationTitle) {
  try {
    throw;
  } catch (const EMathError& error) {
    // No pending fault or changed environment may outlive the event that raised it.
    InitFloatingPoint();
    ShowErrorDisplay(applicationTitle, error.Message());
  } catch (const Exception& error) {
    ShowErrorDisplay(applicationTitle, error.Message());
  } catch (...) {
    // Errors that are not the program's own carry no message the user could act on.
    ShowErrorDisplay(applicationTitle, {});
  }
}

}  // namespace torvex
