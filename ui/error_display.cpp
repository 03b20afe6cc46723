// The error display.
#include "error_display.h"

#include <exception>

#include "application_message_box.h"
#include "errors.h"
#include "fp_environment.h"

namespace torvex {

void ShowErrorDisplayText(const QString& applicationTitle, std::string_view displayText) {
  ApplicationMessageBox(QString::fromUtf8(displayText.data(), static_cast<qsizetype>(displayText.size())),
                        applicationTitle, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
}

void ShowErrorDisplay(const QString& applicationTitle, std::string_view message) {
  ShowErrorDisplayText(applicationTitle, ErrorDisplayText(message));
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
