// The window-fit bar. Its text carries the real percentage, since the bar itself stops at full.
#include "fit_bar.h"

#include <algorithm>
#include <cmath>

namespace torvex {
namespace {

QString ChunkStyle(const char* colour) {
  return QStringLiteral("QProgressBar { border: 1px solid #808080; text-align: center; }"
                        "QProgressBar::chunk { background-color: %1; }")
      .arg(QString::fromLatin1(colour));
}

}  // namespace

FitBar::FitBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setAccessibleName(QStringLiteral("窗口占用率"));
  Clear();
}

void FitBar::ShowShare(double share) {
  const int percent = static_cast<int>(std::lround(share * 100));
  setValue(std::clamp(percent, 0, 100));
  const QString text = QStringLiteral("%1%").arg(percent);
  setFormat(text);
  setStyleSheet(ChunkStyle(share > 1 ? "#d03030" : share >= kNearFull ? "#e0a020" : "#3a9a40"));
  const QString state = share > 1 ? QStringLiteral("绕不下") : share >= kNearFull ? QStringLiteral("接近满") : QStringLiteral("放得下");
  setAccessibleDescription(QStringLiteral("窗口占用 %1, %2").arg(text, state));
  setToolTip(accessibleDescription());
}

void FitBar::Clear() {
  setValue(0);
  setFormat(QString());
  setStyleSheet(ChunkStyle("#3a9a40"));
  setAccessibleDescription(QString());
  setToolTip(QString());
}

}  // namespace torvex
