#include "build_sheet/fitting_scroll_area.h"

#include <QEvent>

namespace torvex {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // Sized here: a resizable widget would be given its preferred height, which word-wrapped
  // labels make taller than many screens.
  setWidgetResizable(false);
  setWidget(content);  // which filters content's events through eventFilter below
}

bool FittingScrollArea::viewportEvent(QEvent* event) {
  const bool handled = QScrollArea::viewportEvent(event);
  // Bars shown or hidden resize the viewport: the content follows until the two agree.
  if (event->type() == QEvent::Resize) Fit();
  return handled;
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
  // A layout that grows (a longer warning) may now need the bars.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) Fit();
  return QScrollArea::eventFilter(watched, event);
}

// The content fills the viewport and is never smaller than its least size: bars that are shown
// while it fits go, since the content is then no larger than the viewport they leave.
void FittingScrollArea::Fit() {
  if (QWidget* content = widget()) content->resize(viewport()->size().expandedTo(content->minimumSizeHint()));
}

}  // namespace torvex
