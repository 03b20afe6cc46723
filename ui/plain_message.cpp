// The plain message dialog.
#include "plain_message.h"

#include <QApplication>
#include <QMessageBox>

#include "window_placement.h"

namespace torvex {

namespace {

// QMessageBox sizes itself while it is being shown, so it can only be centred from there.
class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    MoveToScreenCentre(this);
  }
};

}  // namespace

void ShowPlainMessage(const QString& applicationTitle, const QString& text) {
  ScreenCentredMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok,
                              QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace torvex
