// The second baseline of the start-up benchmark: a window of the main window's size showing one
// Chinese label in the system font, so the comparison includes loading and shaping a CJK font.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(663, 488);
  auto* label = new QLabel(QStringLiteral("计算结果"), &window);
  label->move(16, 16);
  window.show();
  return QApplication::exec();
}
