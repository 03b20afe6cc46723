// The two kinds of control the main window adds to the platform's: the caption over a box and
// the read-only box that shows a result. They behave as their platform bases do; they are classes
// of their own so that assistive technology can be told what they are.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace torvex {

// A label over an edit box. An empty caption reads as empty, not as its group box's title.
class Caption : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

// A box the user can select and copy from but not type into.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent);
};

// Writes a text into a result box and shows it from its first character, as a platform edit box
// does when its text is set: a text wider than the box is cut at its end, never at its start.
void ShowResultText(QLineEdit* box, const QString& text);

}  // namespace torvex
