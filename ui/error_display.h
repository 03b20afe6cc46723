// The error display, and the guard that brings every error escaping a handler to it.
#pragma once

#include <QString>

#include <string_view>

namespace torvex {

// The message under the full-stop rule, the application title as caption, the error icon and
// one OK button.
void ShowErrorDisplay(const QString& applicationTitle, std::string_view message);

// The same box for a text that already follows the full-stop rule, as a failed calculation
// reports it.
void ShowErrorDisplayText(const QString& applicationTitle, std::string_view displayText);

// Shows what the current exception carries: its message for the program's own errors, an
// empty message for anything else. Puts the floating-point unit back in order after a
// floating-point fault. Call only from inside a catch block.
void ShowCurrentException(const QString& applicationTitle);

// Runs one event handler; whatever it throws ends the handler and is shown, and the program
// goes on. Every handler of the program runs inside this.
template <typename Handler>
void RunGuarded(const QString& applicationTitle, Handler&& handler) {
  try {
    handler();
  } catch (...) {
    ShowCurrentException(applicationTitle);
  }
}

}  // namespace torvex
