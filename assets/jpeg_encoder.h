// Baseline JPEG encoding of a drawn picture through libjpeg.
#pragma once

#include <QImage>
#include <QString>

// Writes the image as a baseline JPEG: greyscale for Format_Grayscale8, three 8-bit colour
// components otherwise. Returns false when the file cannot be written.
bool WriteBaselineJpeg(const QImage& image, const QString& path, int quality);
