// The application message box through which the main window asks and tells.
#pragma once

#include <QMessageBox>
#include <QString>

namespace torvex {

// A modal box, centred on the screen, with the caller's text, caption, buttons, default button
// and icon; every other window of the program takes no input meanwhile. Afterwards the window
// that was active is activated again and the focus goes back to the control that had it.
// Returns the button pressed (the escape button when the box was closed otherwise).
QMessageBox::StandardButton ApplicationMessageBox(const QString& text, const QString& caption,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton,
                                                  QMessageBox::Icon icon);

}  // namespace torvex
