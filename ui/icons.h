// The program's icons, drawn at build time and embedded.
#pragma once

#include <QIcon>

namespace torvex {

// The main window's own icon, with its 16 and 32 pixel images.
QIcon WindowIcon();

// The application's icon (task bar, window switcher), a 32 pixel image of its own.
QIcon ApplicationIcon();

}  // namespace torvex
