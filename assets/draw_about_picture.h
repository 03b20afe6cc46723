// The About window's picture: a ferrite transformer on a bench.
#pragma once

#include <QImage>

// 300 x 225, colour.
QImage DrawAboutPicture();
