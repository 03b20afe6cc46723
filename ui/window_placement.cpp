// Placing windows.
#include "window_placement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace torvex {

namespace {

// A window manager that frames windows says how thick the frame is only after the window has
// been mapped; this places the window once more when it has.
class FrameWatcher : public QObject {
 public:
  explicit FrameWatcher(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    // Without a window manager no frame ever comes; stop asking the X server then.
    QTimer::singleShot(5000, this, [this] { deleteLater(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
        if (!placed_ && window_->frameGeometry().size() != window_->size()) {
          placed_ = true;
          // Moving from inside the window system's own move would be undone by it.
          QTimer::singleShot(0, this, [this] {
            Place(window_);
            deleteLater();
          });
        }
        break;
      default:
        break;
    }
    return false;
  }

  static void Place(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    const QSize margins = frame - window->size();
    if (window->minimumSize() != window->maximumSize() &&
        (frame.width() > available.width() || frame.height() > available.height())) {
      window->resize(window->size().boundedTo(available.size() - margins));
    }
    window->move(CentredFramePosition(window->frameGeometry().size(), available));
  }

 private:
  QWidget* window_;
  bool placed_ = false;
};

}  // namespace

QPoint CentredFramePosition(QSize frame, const QRect& available) {
  const int x = available.left() + (available.width() - frame.width()) / 2;
  const int y = available.top() + (available.height() - frame.height()) / 2;
  // The right and bottom edges first, so that the top-left corner wins when both cannot hold.
  return {std::max(available.left(), std::min(x, available.right() + 1 - frame.width())),
          std::max(available.top(), std::min(y, available.bottom() + 1 - frame.height()))};
}

void PlaceCentred(QWidget* window) {
  FrameWatcher::Place(window);
  if (window->frameGeometry().size() == window->size()) new FrameWatcher(window);
}

}  // namespace torvex
