// A scroll area for a window's whole layout: the layout gets all the room the window has, and
// scroll bars show only when the window is smaller than the layout's minimum size (a small or
// strongly scaled screen), never because the layout would like more.
#pragma once

#include <QScrollArea>

namespace torvex {

class FittingScrollArea : public QScrollArea {
 public:
  // Takes content as its widget.
  FittingScrollArea(QWidget* content, QWidget* parent);

 protected:
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
};

}  // namespace torvex
