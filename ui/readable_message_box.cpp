// The readable message box.
#include "readable_message_box.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "window_placement.h"

namespace torvex {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
const QString kVisibleLineBreak = QStringLiteral("\u21B5");
const QString kEllipsis = QStringLiteral("\u2026");

QString LineBreaksMadeVisible(QString text) {
  text.replace(QLatin1String("\r\n"), kVisibleLineBreak);
  for (const QChar lineBreak : {QChar(u'\n'), QChar(u'\r'), QChar(u'\v'), QChar(u'\f'),
                                QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
    text.replace(lineBreak, kVisibleLineBreak);
  }
  return text;
}

// Word wrapping breaks only where a line may break; a long number or a pasted run of letters has
// no such place and would stand out of the box.
QString Breakable(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  QString result;
  result.reserve(text.size());
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = breaks.toNextBoundary(); end != -1; end = breaks.toNextBoundary()) {
    const QString segment = text.mid(start, end - start);
    if (metrics.horizontalAdvance(segment) <= maxWidth) {
      result += segment;
    } else {
      for (qsizetype i = 0; i < segment.size(); ++i) {
        result += segment[i];
        if (!segment[i].isHighSurrogate()) result += kZeroWidthSpace;
      }
    }
    start = end;
  }
  return result;
}

int LineCount(const QString& text, const QFont& font, int maxWidth) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(maxWidth);
    ++lines;
  }
  layout.endLayout();
  return lines;
}

// The first and last `kept` characters around the ellipsis, never splitting a surrogate pair.
QString StartAndEnd(const QString& text, qsizetype kept) {
  QString start = text.left(kept);
  QString end = text.right(kept);
  if (!start.isEmpty() && start.back().isHighSurrogate()) start.chop(1);
  if (!end.isEmpty() && end.front().isLowSurrogate()) end.remove(0, 1);
  return start + kEllipsis + end;
}

}  // namespace

QString FitMessageText(const QString& text, const QFont& font, int maxWidth, int maxLines) {
  const QFontMetrics metrics(font);
  const QString shown = LineBreaksMadeVisible(text);
  const auto fits = [&](const QString& breakable) {
    return LineCount(breakable, font, maxWidth) <= maxLines;
  };
  // Every character is at least a pixel wide, so a longer text cannot fit; this spares laying
  // out a pasted megabyte.
  const qsizetype mostThatFits = static_cast<qsizetype>(maxWidth) * maxLines;
  if (shown.size() <= mostThatFits) {
    QString whole = Breakable(shown, metrics, maxWidth);
    if (fits(whole)) return whole;
  }
  // The most characters from each end that still fit, by bisection.
  qsizetype low = 0;
  qsizetype high = std::min(shown.size() / 2, mostThatFits);
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (fits(Breakable(StartAndEnd(shown, middle), metrics, maxWidth))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return Breakable(StartAndEnd(shown, low), metrics, maxWidth);
}

ReadableMessageBox::ReadableMessageBox(Icon icon, const QString& caption, const QString& text,
                                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, caption, QString(), buttons, parent), fullText_(text) {
  setTextFormat(Qt::PlainText);
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  // Qt makes a wrapped message box half the screen wide; the icon and margins take some of that.
  // The title bar, the buttons and the margins take some of the height.
  const int maxWidth = std::clamp(available.width() / 2 - 120, 100, 380);
  const int maxLines = std::max(3, (available.height() - 160) / QFontMetrics(font()).lineSpacing());
  setText(FitMessageText(text, font(), maxWidth, maxLines));
}

// QMessageBox sizes itself while it is being shown, so it can only be placed from there.
void ReadableMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  PlaceCentred(this);
}

void ReadableMessageBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(fullText_);
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

}  // namespace torvex
