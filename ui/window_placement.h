// Placing windows: the window system does not centre them for us everywhere, and centres the
// client area rather than the frame where it does.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace torvex {

// Where a frame of the given size goes on the available area: centred, then moved to lie inside
// it. A frame larger than the area keeps its top-left corner on it, where the title bar starts.
QPoint CentredFramePosition(QSize frame, const QRect& available);

// Centres the window's frame on its screen's available area, now by what is known of the frame
// and again once the window manager has given it. A resizable window that would not fit is made
// smaller first, so that all of it, close box included, stays on the screen.
void PlaceCentred(QWidget* window);

}  // namespace torvex
