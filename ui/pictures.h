// The two pictures built into the program, decoded when a window first needs them.
#pragma once

#include <QPixmap>

namespace torvex {

// The main window's 200 x 73 greyscale schematic; a null pixmap if it cannot be decoded.
QPixmap SchematicPicture();

// The About window's 300 x 225 colour picture; a null pixmap if it cannot be decoded.
QPixmap AboutPicture();

// Decodes a JPEG held in memory; a null pixmap for anything libjpeg refuses.
QPixmap PictureFromJpeg(const QByteArray& jpeg);

}  // namespace torvex
