// The message box every message of the program goes through: centred on the screen, it stays
// readable and on the screen whatever text it is given, and Ctrl+C copies the whole text.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

namespace torvex {

class ReadableMessageBox : public QMessageBox {
 public:
  // Shows the text as FitMessageText makes it fit the parent's screen (the primary screen
  // without a parent); FullText() keeps it as given.
  ReadableMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                     QWidget* parent);

  const QString& FullText() const { return fullText_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString fullText_;
};

// The text as a message box shows it in lines of at most maxWidth pixels and at most maxLines
// lines: line breaks (which only a pasted text brings) become a visible "↵"; a run that
// cannot be broken and is wider than a line gets break opportunities after each character
// (zero-width spaces); and a text that would still need more lines keeps its start and its end
// around "…", as much of both as fits.
QString FitMessageText(const QString& text, const QFont& font, int maxWidth, int maxLines);

}  // namespace torvex
