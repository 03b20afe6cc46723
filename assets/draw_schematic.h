// The main window's decorative picture: a switching power supply schematic.
#pragma once

#include <QImage>

// 200 x 73, 8-bit greyscale.
QImage DrawSchematic();
