// The plain message dialog in which the calculate command shows its complaints.
#pragma once

#include <QString>

namespace torvex {

// Caption = the application title, no icon, one OK button that Enter, Esc and the close box
// all trigger; centred on the screen. Returns when the user has closed it, however.
void ShowPlainMessage(const QString& applicationTitle, const QString& text);

}  // namespace torvex
