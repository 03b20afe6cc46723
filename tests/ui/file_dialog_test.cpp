// The build sheet's file dialog, answered as a user answers it: a name typed without an ending
// gets the ending of the file type chosen, a name with one keeps it, and the question whether to
// replace a file is about the file that would be replaced.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "build_sheet/file_dialog.h"
#include "file_dialog_answerer.h"
#include "modal_answerer.h"
#include "ui_test_main.h"

using namespace torvex;
using namespace torvex::testing;

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void FilterNamesTheEnding_data();
  void FilterNamesTheEnding();
  void SavedFileGetsTheEndingOfItsType_data();
  void SavedFileGetsTheEndingOfItsType();
};

void FileDialogTest::FilterNamesTheEnding_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("suffix");
  QTest::newRow("png") << QStringLiteral("PNG (*.png)") << QStringLiteral("png");
  QTest::newRow("two_dots") << QStringLiteral("Torvex 设计 (*.torvex.json *.json)") << QStringLiteral("torvex.json");
  QTest::newRow("any_name") << QStringLiteral("所有文件 (*)") << QString();
}

void FileDialogTest::FilterNamesTheEnding() {
  QFETCH(QString, filter);
  QFETCH(QString, suffix);
  QCOMPARE(FilterSuffix(filter), suffix);
}

void FileDialogTest::SavedFileGetsTheEndingOfItsType_data() {
  QTest::addColumn<QString>("filters");
  QTest::addColumn<int>("fileType");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("existing");  // a file already in the folder, to be replaced
  QTest::addColumn<QString>("saved");

  const QString chart = QStringLiteral("SVG (*.svg);;PNG (*.png)");
  QTest::newRow("svg_first") << chart << 0 << QStringLiteral("chart") << QString() << QStringLiteral("chart.svg");
  QTest::newRow("png_chosen") << chart << 1 << QStringLiteral("chart") << QString() << QStringLiteral("chart.png");
  QTest::newRow("png_kept") << chart << 0 << QStringLiteral("chart.png") << QString() << QStringLiteral("chart.png");
  QTest::newRow("svg_kept") << chart << 1 << QStringLiteral("chart.svg") << QString() << QStringLiteral("chart.svg");
  QTest::newRow("replaced_as_typed_with_its_ending")
      << chart << 1 << QStringLiteral("chart") << QStringLiteral("chart.png") << QStringLiteral("chart.png");
  QTest::newRow("design") << QStringLiteral("Torvex 设计 (*.torvex.json)") << 0 << QStringLiteral("design") << QString()
                          << QStringLiteral("design.torvex.json");
  QTest::newRow("report") << QStringLiteral("PDF (*.pdf)") << 0 << QStringLiteral("report") << QString()
                          << QStringLiteral("report.pdf");
}

void FileDialogTest::SavedFileGetsTheEndingOfItsType() {
  QFETCH(QString, filters);
  QFETCH(int, fileType);
  QFETCH(QString, typed);
  QFETCH(QString, existing);
  QFETCH(QString, saved);
  QTemporaryDir folder;
  QWidget parent;
  parent.show();
  ModalAnswerer answerer;
  if (!existing.isEmpty()) {
    QFile file(folder.filePath(existing));
    QVERIFY(file.open(QIODevice::WriteOnly));
    answerer.AnswerWithClick(QMessageBox::Yes);
  }
  AnswerNextFileDialog(folder.path(), fileType, typed);
  QString where;
  const std::optional<QString> path = AskFileName(&parent, QStringLiteral("保存"), where, filters, FileDialogMode::Save);
  QCOMPARE(path, std::optional<QString>(folder.filePath(saved)));
  QCOMPARE(QDir(where).canonicalPath(), QDir(folder.path()).canonicalPath());
  QCOMPARE(answerer.Pending(), 0);
  if (!existing.isEmpty()) {
    QCOMPARE(answerer.Seen().size(), std::size_t{1});
    QVERIFY2(answerer.Seen()[0].text.contains(existing), qPrintable(answerer.Seen()[0].text));
  }
}

TORVEX_UI_TEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
