// The plain message dialog.
#include "plain_message.h"

#include <QApplication>

#include "readable_message_box.h"

namespace torvex {

void ShowPlainMessage(const QString& applicationTitle, const QString& text) {
  ReadableMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok,
                         QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace torvex
