// The main window on a screen too small for it (the offscreen platform's 800 x 600 at scale 2,
// 400 x 300 to the program): it is made smaller than its layout, and scroll bars bring every
// control within reach of the mouse.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Unit2.h"
#include "build_sheet/build_sheet_window.h"
#include "build_sheet/core_picker.h"
#include "started_form.h"
#include "ui_test_main.h"

using namespace torvex;
using namespace torvex::testing;

namespace {

enum class Command { Calculate, Clear, Exit, About };

QScrollBar* Bar(const TForm1& form, Qt::Orientation orientation) {
  for (QScrollBar* bar : form.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
    if (bar->orientation() == orientation) return bar;
  }
  return nullptr;
}

// The part of the window the controls show in: what the scroll bars leave of it.
QRect VisiblePart(const TForm1& form) {
  QScrollBar* vertical = Bar(form, Qt::Vertical);
  QScrollBar* horizontal = Bar(form, Qt::Horizontal);
  return QRect(0, 0, vertical->isVisible() ? vertical->x() : form.width(),
               horizontal->isVisible() ? horizontal->y() : form.height());
}

QRect InWindow(const TForm1& form, const QWidget* control) {
  return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}

// Clicks, through the window system, on the bar's far end until it is scrolled all the way.
void ScrollToTheEnd(TForm1& form, QScrollBar* bar) {
  for (int click = 0; click < 20 && bar->value() < bar->maximum(); ++click) {
    const QPoint farEnd = bar->orientation() == Qt::Vertical
                              ? QPoint(bar->width() / 2, bar->height() - bar->width() - 3)
                              : QPoint(bar->width() - bar->height() - 3, bar->height() / 2);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&form, farEnd));
  }
}

QList<TForm2*> AboutWindows() {
  QList<TForm2*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* about = qobject_cast<TForm2*>(window); about != nullptr && about->isVisible()) windows << about;
  }
  return windows;
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { qDeleteAll(AboutWindows()); }
  void WindowFitsTheScreenAndScrollsOverItsLayout();
  void EveryButtonCanBeScrolledToAndClicked_data();
  void EveryButtonCanBeScrolledToAndClicked();
  void TabScrollsTheFocusedControlIntoView();
  void BuildSheetFitsTheScreenAndClosesWithinReach();
};

void SmallScreenTest::WindowFitsTheScreenAndScrollsOverItsLayout() {
  StartedForm form;
  const QRect available = form->screen()->availableGeometry();
  QVERIFY2(available.width() < 663 && available.height() < 488, "the screen is not small");
  QTRY_VERIFY(available.contains(form->frameGeometry()));
  QScrollBar* horizontal = Bar(*form, Qt::Horizontal);
  QScrollBar* vertical = Bar(*form, Qt::Vertical);
  QVERIFY(horizontal != nullptr && vertical != nullptr);
  QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
  // Scrolled all the way, the far edges of the layout meet the edges of the visible part.
  QCOMPARE(horizontal->maximum(), 663 - VisiblePart(*form).width());
  QCOMPARE(vertical->maximum(), 488 - VisiblePart(*form).height());

  // The layout inside is the described one, only shifted as a whole.
  ScrollToTheEnd(*form, horizontal);
  ScrollToTheEnd(*form, vertical);
  const QPoint shift(-horizontal->maximum(), -vertical->maximum());
  QCOMPARE(form->GroupBox2->geometry(), QRect(336, 8, 313, 433).translated(shift));
  QCOMPARE(form->Button4->geometry(), QRect(520, 456, 75, 25).translated(shift));
  QCOMPARE(form->Edit(24)->geometry(), QRect(168, 384, 121, 21));  // inside its group box

  // Back at the start, everything stands where it was.
  horizontal->setValue(0);
  vertical->setValue(0);
  QCOMPARE(form->Button1->geometry(), QRect(192, 456, 75, 25));
  QCOMPARE(form->Image1->geometry(), QRect(128, 24, 193, 73));
}

void SmallScreenTest::EveryButtonCanBeScrolledToAndClicked_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<Command>("command");
  QTest::newRow("Button1") << "Button1" << Command::Calculate;
  QTest::newRow("Button2") << "Button2" << Command::Clear;
  QTest::newRow("Button3") << "Button3" << Command::Exit;
  QTest::newRow("Button4") << "Button4" << Command::About;
}

// Clicks go through the window system to whatever stands under the pointer, as a user's do.
void SmallScreenTest::EveryButtonCanBeScrolledToAndClicked() {
  QFETCH(QString, button);
  QFETCH(Command, command);
  StartedForm form;
  auto* target = form->findChild<QPushButton*>(button);
  QVERIFY(target != nullptr);
  QVERIFY(Bar(*form, Qt::Vertical) != nullptr && Bar(*form, Qt::Horizontal) != nullptr);
  QTRY_VERIFY(Bar(*form, Qt::Vertical)->isVisible());
  QVERIFY2(!VisiblePart(*form).contains(InWindow(*form, target)), "the button was in reach without scrolling");

  ScrollToTheEnd(*form, Bar(*form, Qt::Vertical));
  if (!VisiblePart(*form).contains(InWindow(*form, target))) ScrollToTheEnd(*form, Bar(*form, Qt::Horizontal));
  QVERIFY(VisiblePart(*form).contains(InWindow(*form, target)));

  form->Edit(1)->setText(QStringLiteral("85"));
  form.answerer.AnswerWithKey(Qt::Key_Escape);
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, InWindow(*form, target).center());
  switch (command) {
    case Command::Calculate:
      QCOMPARE(form.answerer.Seen().back().text, QStringLiteral("你还没有输入最高输入电压"));
      break;
    case Command::Clear:
      QCOMPARE(form->Edit(1)->text(), QString());
      break;
    case Command::Exit:
      QCOMPARE(form.answerer.Seen().back().text, QStringLiteral("你确定要退出程序吗?"));
      QVERIFY(form->isVisible());
      break;
    case Command::About:
      QTRY_COMPARE(AboutWindows().size(), 1);
      break;
  }
}

void SmallScreenTest::TabScrollsTheFocusedControlIntoView() {
  StartedForm form;
  QVERIFY(Bar(*form, Qt::Vertical) != nullptr && Bar(*form, Qt::Horizontal) != nullptr);
  QTRY_VERIFY(Bar(*form, Qt::Vertical)->isVisible());
  form->Button3->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(form->Button3, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form->Button4);
  QVERIFY(VisiblePart(*form).contains(InWindow(*form, form->Button4)));
  // Round to the selector at the top left.
  QTest::keyClick(form->Button4, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Items().at(0));
  QVERIFY(VisiblePart(*form).contains(InWindow(*form, form->RadioGroup1)));
}

// The build sheet's layout is far larger than 400 x 300: the window still fits the screen, its
// scroll bars reach 关闭 at the far corner, and Esc closes it from anywhere.
void SmallScreenTest::BuildSheetFitsTheScreenAndClosesWithinReach() {
  StartedForm form;
  BuildSheetWindow* sheet = form->OpenBuildSheet();
  const QRect available = sheet->screen()->availableGeometry();
  QTRY_VERIFY(available.contains(sheet->frameGeometry()));
  auto* scroller = sheet->findChild<QScrollArea*>(QStringLiteral("BuildSheetScroller"));
  QVERIFY(scroller != nullptr);
  QVERIFY(scroller->verticalScrollBar()->isVisible());
  const auto inView = [&](const QWidget* control) {
    return QRect(QPoint(0, 0), scroller->viewport()->size())
        .contains(QRect(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size()));
  };
  QVERIFY2(!inView(sheet->CloseButton), "关闭 was in reach without scrolling");
  scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
  scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
  QVERIFY(inView(sheet->CloseButton));
  QTest::mouseClick(sheet->CloseButton, Qt::LeftButton);
  QTRY_VERIFY(!sheet->isVisible());

  form->OpenBuildSheet();
  QTRY_VERIFY(sheet->isVisible());
  QTest::keyClick(sheet->Cores->Filter(), Qt::Key_Escape);
  QTRY_VERIFY(!sheet->isVisible());
}

TORVEX_UI_TEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
