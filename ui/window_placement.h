// Placing windows: the window system does not centre them for us everywhere.
#pragma once

class QWidget;

namespace torvex {

// Moves the window so that its frame stands in the middle of its screen's available area.
void MoveToScreenCentre(QWidget* window);

}  // namespace torvex
