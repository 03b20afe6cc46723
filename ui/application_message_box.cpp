// The application message box.
#include "application_message_box.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "readable_message_box.h"

namespace torvex {

QMessageBox::StandardButton ApplicationMessageBox(const QString& text, const QString& caption,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton,
                                                  QMessageBox::Icon icon) {
  // Either may be destroyed while the box is up (an About window closed meanwhile).
  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focused = QApplication::focusWidget();

  ReadableMessageBox box(icon, caption, text, buttons, activeWindow);
  box.setDefaultButton(defaultButton);
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());

  // Some window systems leave no window active once a modal box has gone.
  if (activeWindow) activeWindow->activateWindow();
  if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
  return answer;
}

}  // namespace torvex
