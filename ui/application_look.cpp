// The look every window of the program shares.
#include "application_look.h"

#include <QApplication>
#include <QStyleFactory>
#include <QToolTip>

namespace torvex {

QFont WindowFont() {
  QFont font;
  // WenQuanYi comes before any other CJK fallback: some of those draw Chinese characters in
  // their Japanese forms when the locale is not Chinese.
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

void ApplyApplicationLook() {
  if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(windows);
  }
  const QFont font = WindowFont();
  QApplication::setFont(font);
  QToolTip::setFont(font);
}

}  // namespace torvex
