// Writes PNG pictures of the real windows for a reviewer: the start-up notice, the main window
// in each topology after a worked example, results too long for their boxes, a topology chosen
// with the arrow keys, a complaint, the error display, one for a long text, the exit question
// and the About window; the build sheet on a worked example, with a window too full and with
// the main window's complaint, its curve tab, and its report as a PDF. Usage: torvex_screenshots OUTPUT_FOLDER
#include <cstdio>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "Unit1.h"
#include "Unit2.h"
#include "build_sheet/build_sheet_window.h"
#include "build_sheet/core_picker.h"
#include "build_sheet/curve_tab.h"
#include "build_sheet/outputs_editor.h"
#include "application_identity.h"
#include "application_look.h"
#include "started_form.h"
#include "torvex_application.h"

using torvex::TForm1;
using torvex::testing::FromUtf8;
using torvex::testing::ModalAnswerer;
using torvex::testing::TypeInputs;

namespace {

// The main window after each topology's worked example, one picture each.
struct Shot {
  const char* file;
  const torvex::examples::WorkedExample& example;
};

const Shot kExampleShots[] = {
    {"main-flyback.png", torvex::examples::kFlyback},
    {"main-forward.png", torvex::examples::kForward},
    {"main-bridge.png", torvex::examples::kBridge},
};

bool Save(const QPixmap& picture, const QDir& folder, const char* file) {
  const bool saved = picture.save(folder.filePath(QString::fromLatin1(file)));
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(folder.filePath(QString::fromLatin1(file))));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  torvex::TorvexApplication app(argc, argv, QStringLiteral("Torvex"));
  torvex::ApplyApplicationLook();
  torvex::ApplyApplicationIdentity();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  ModalAnswerer answerer;
  answerer.KeepPictures(true);
  answerer.AnswerWithKey(Qt::Key_Return);
  TForm1 form(QStringLiteral("Torvex"));
  ok &= Save(answerer.Seen().back().picture, folder, "startup-notice.png");

  for (const Shot& shot : kExampleShots) {
    // On the round indicator: a radio button takes clicks only on its indicator and text.
    QAbstractButton* item = form.RadioGroup1->Items()[static_cast<int>(shot.example.topology)];
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    TypeInputs(form, shot.example.inputs);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ok &= Save(form.grab(), folder, shot.file);
  }

  // Twenty-character results near the double's limit, shown from their first digit.
  {
    QAbstractButton* flyback = form.RadioGroup1->Items()[0];
    QTest::mouseClick(flyback, Qt::LeftButton, {}, QPoint(8, flyback->height() / 2));
    TypeInputs(form, torvex::examples::kFlyback.inputs);
    form.Edit(9)->setText(QStringLiteral("2.1282e-307"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    ok &= Save(form.grab(), folder, "long-results.png");
  }

  // Down arrow on the selected item: Forward, and the caret waits in Edit1.
  {
    QAbstractButton* flyback = form.RadioGroup1->Items()[0];
    flyback->setFocus(Qt::TabFocusReason);
    QTest::keyClick(flyback, Qt::Key_Down);
    QTest::qWait(50);
    ok &= Save(form.grab(), folder, "keyboard-switch.png");
  }

  form.Edit(3)->setText(QString(300, u'7') + QStringLiteral("x"));
  answerer.AnswerWithKey(Qt::Key_Return);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ok &= Save(answerer.Seen().back().picture, folder, "long-text-error.png");

  TypeInputs(form, torvex::examples::kForward.inputs);
  form.Edit(8)->setText(QStringLiteral("0.51"));
  answerer.AnswerWithKey(Qt::Key_Return);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ok &= Save(answerer.Seen().back().picture, folder, "complaint.png");

  form.Edit(8)->setText(FromUtf8(torvex::examples::kForward.inputs[7]));
  form.Edit(3)->setText(QStringLiteral("abc"));
  answerer.AnswerWithKey(Qt::Key_Return);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ok &= Save(answerer.Seen().back().picture, folder, "error-display.png");

  answerer.AnswerWithClick(QMessageBox::No);
  QTest::mouseClick(form.Button3, Qt::LeftButton);
  ok &= Save(answerer.Seen().back().picture, folder, "exit-question.png");

  QTest::mouseClick(form.Button4, Qt::LeftButton);
  auto* about = qobject_cast<torvex::TForm2*>(QApplication::activeWindow());
  if (about == nullptr) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* candidate = dynamic_cast<torvex::TForm2*>(window)) about = candidate;
    }
  }
  if (about != nullptr) {
    ok &= Save(about->grab(), folder, "about.png");
    delete about;
  } else {
    ok = false;
  }

  // The build sheet: the flyback example on an ETD 29 with a second output, then one output's
  // current far too high for the window, then the main window's complaint.
  torvex::testing::ChooseItem(form, 0);
  TypeInputs(form, torvex::testing::kFlybackExample);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  torvex::BuildSheetWindow* sheet = form.OpenBuildSheet();
  sheet->resize(1060, 700);  // its size on a desktop, larger than the offscreen screen
  QTest::keyClicks(sheet->Cores->Filter(), QStringLiteral("etd29"));
  QTest::keyClick(sheet->Cores->Filter(), Qt::Key_Return);
  QTest::mouseClick(sheet->Outputs->AddButton(), Qt::LeftButton);
  QTest::qWait(50);
  ok &= Save(sheet->grab(), folder, "build-sheet.png");
  const auto report = sheet->ExportReport(folder.filePath(QStringLiteral("report.pdf")));
  std::printf("%s %s\n", report ? "FAILED" : "wrote", qPrintable(folder.filePath(QStringLiteral("report.pdf"))));
  ok &= !report;
  sheet->Outputs->Table()->item(0, 1)->setText(QStringLiteral("40"));
  QTest::qWait(50);
  ok &= Save(sheet->grab(), folder, "build-sheet-overfull.png");
  // The curve: the frequency varied, turns and total loss against it, the design marked.
  sheet->Outputs->Table()->item(0, 1)->setText(QStringLiteral("4"));
  sheet->Tabs->setCurrentWidget(sheet->Curve);
  sheet->Curve->FromBox->setText(QStringLiteral("20"));
  sheet->Curve->ToBox->setText(QStringLiteral("300"));
  sheet->Curve->SecondFigureBox->setCurrentIndex(sheet->Curve->SecondFigureBox->findData(QStringLiteral("TotalLoss")));
  QTest::qWait(50);
  ok &= Save(sheet->grab(), folder, "build-sheet-curve.png");
  sheet->Tabs->setCurrentIndex(0);

  // The curve: the frequency varied, turns and total loss against it, the design marked.
  sheet->Outputs->Table()->item(0, 1)->setText(QStringLiteral("4"));
  sheet->Tabs->setCurrentWidget(sheet->Curve);
  sheet->Curve->FromBox->setText(QStringLiteral("20"));
  sheet->Curve->ToBox->setText(QStringLiteral("300"));
  sheet->Curve->SecondFigureBox->setCurrentIndex(sheet->Curve->SecondFigureBox->findData(QStringLiteral("TotalLoss")));
  QTest::qWait(50);
  ok &= Save(sheet->grab(), folder, "build-sheet-curve.png");
  sheet->Tabs->setCurrentIndex(0);

  form.Edit(8)->setText(QStringLiteral("0.51"));
  answerer.AnswerWithKey(Qt::Key_Return);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::qWait(50);
  ok &= Save(sheet->grab(), folder, "build-sheet-complaint.png");
  return ok ? 0 : 1;
}
