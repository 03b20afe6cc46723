// Linear axes map the value, logarithmic ones its decimal logarithm, in proportion to the pixels.
#include "axis_mapping.h"

#include <cmath>

namespace torvex::plot {
namespace {

double Scaled(AxisScale scale, double value) { return scale == AxisScale::Logarithmic ? std::log10(value) : value; }

double Unscaled(AxisScale scale, double value) { return scale == AxisScale::Logarithmic ? std::pow(10.0, value) : value; }

}  // namespace

double PixelOf(const AxisMapping& axis, double value) {
  const double low = Scaled(axis.scale, axis.low);
  const double fraction = (Scaled(axis.scale, value) - low) / (Scaled(axis.scale, axis.high) - low);
  return axis.pixelLow + fraction * (axis.pixelHigh - axis.pixelLow);
}

double ValueAt(const AxisMapping& axis, double pixel) {
  const double fraction = (pixel - axis.pixelLow) / (axis.pixelHigh - axis.pixelLow);
  const double low = Scaled(axis.scale, axis.low);
  return Unscaled(axis.scale, low + fraction * (Scaled(axis.scale, axis.high) - low));
}

}  // namespace torvex::plot
