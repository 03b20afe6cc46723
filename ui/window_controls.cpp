// The main window's own control kinds.
#include "window_controls.h"

namespace torvex {

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void ShowResultText(QLineEdit* box, const QString& text) {
  box->setText(text);
  // setText leaves the caret, and so the visible part, at the end.
  box->setCursorPosition(0);
}

}  // namespace torvex
