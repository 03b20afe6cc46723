// Waits for a QFileDialog to be the active modal window, then answers it as a user does.
#include "file_dialog_answerer.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace torvex::testing {

void AnswerNextFileDialog(const QString& folder, int fileType, const QString& typedName) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    dialog->setDirectory(folder);
    // The list of file types, as the dialog names it; chosen by keys, it says so as a click does.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (types == nullptr) qFatal("the file dialog has no list of file types");
    for (int down = 0; down < fileType; ++down) QTest::keyClick(types, Qt::Key_Down);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) qFatal("the file dialog has no box for the name");
    name->clear();
    QTest::keyClicks(name, typedName);
    QTest::keyClick(name, Qt::Key_Return);
  });
  timer->start();
}

}  // namespace torvex::testing
