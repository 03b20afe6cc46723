// The one mapping between data and pixels along an axis, linear or logarithmic, used by the
// painter and by whoever reads a drawn chart back.
#pragma once

#include "chart.h"

namespace torvex::plot {

// The data values at the two ends of an axis and the pixel coordinates they are drawn at. For
// a y axis pixelLow is the bottom of the plot (pixels grow downwards).
struct AxisMapping {
  AxisScale scale = AxisScale::Linear;
  double low = 0;
  double high = 1;
  double pixelLow = 0;
  double pixelHigh = 1;
};

// Where a value is drawn. Values outside [low, high] map beyond the ends, along the same line.
// On a logarithmic axis a value at or below zero has no place: the result is not finite.
double PixelOf(const AxisMapping& axis, double value);

// The value drawn at a pixel: the inverse of PixelOf.
double ValueAt(const AxisMapping& axis, double pixel);

}  // namespace torvex::plot
