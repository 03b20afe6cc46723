// The About window.
#include "Unit2.h"

#include <QCloseEvent>
#include <QLabel>

#include "pictures.h"
#include "torvex_version.h"
#include "window_placement.h"

namespace torvex {

namespace {

constexpr QSize kClientSize{296, 335};
constexpr QRect kImage1Rect{0, 0, 297, 225};

QFont SerifFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("DejaVu Serif")});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  return font;
}

QLabel* MakeLabel(const char* name, const QString& caption, QPoint position, int pixelSize,
                  QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(SerifFont(pixelSize));
  label->move(position);
  label->adjustSize();
  return label;
}

}  // namespace

TForm2::TForm2() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Torvex V" TORVEX_VERSION));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  // Only the main window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(kImage1Rect);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(AboutPicture());
  Image1->setAccessibleName(QStringLiteral("铁氧体变压器"));

  Label1 = MakeLabel("Label1", QStringLiteral("Torvex V" TORVEX_VERSION), {16, 240}, 19, this);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Label1->setPalette(blue);
  Label2 = MakeLabel("Label2", QStringLiteral("Author : Torvex Team"), {16, 272}, 16, this);
  Label3 = MakeLabel("Label3", QStringLiteral("E-Mail : support@torvex.example"), {16, 288}, 16, this);
  Label4 = MakeLabel("Label4", QStringLiteral("Date    : Dec,15.2026"), {16, 304}, 16, this);

  PlaceCentred(this);
  show();
}

void TForm2::FormClose(QObject*, CloseAction& action) { action = CloseAction::Free; }

void TForm2::closeEvent(QCloseEvent* event) {
  CloseAction action = CloseAction::Hide;
  FormClose(this, action);
  event->accept();
  if (action == CloseAction::Free) deleteLater();
}

}  // namespace torvex
