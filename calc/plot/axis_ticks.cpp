// Tick placement for linear and logarithmic axes. Tick values are made from an integer and a
// power of ten in one rounding, so that labels never show the drift of repeated additions.
#include "axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "number_text.h"
#include "powers_of_ten.h"

namespace torvex::plot {
namespace {

constexpr int kMostTicks = 8;

// 10^0 to 10^22 are exact doubles, so within that range one multiplication or division
// rounds m x 10^k correctly; beyond it the extended scaling is a hair from nearest, which
// 15 significant digits never show.
constexpr std::array<double, 23> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double DecimalValue(std::int64_t mantissa, int exponent) {
  const double m = static_cast<double>(mantissa);
  if (exponent >= 0 && exponent <= 22) return m * kExactPowersOfTen[exponent];
  if (exponent < 0 && exponent >= -22) return m / kExactPowersOfTen[-exponent];
  return static_cast<double>(ScaleByPowerOfTen(static_cast<long double>(mantissa), exponent));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A linear step m x 10^k and the whole multiples of it that enclose [low, high].
struct LinearStep {
  int mantissa;
  int exponent;
  std::int64_t first;
  std::int64_t last;
};

double TickOf(const LinearStep& step, std::int64_t index) {
  return DecimalValue(index * step.mantissa, step.exponent);
}

LinearStep EncloseWithStep(int mantissa, int exponent, double low, double high) {
  LinearStep step{mantissa, exponent, 0, 0};
  const double size = DecimalValue(mantissa, exponent);
  // The quotient only estimates the index; the comparisons with the real tick values decide.
  step.first = static_cast<std::int64_t>(std::floor(low / size));
  while (TickOf(step, step.first) > low) --step.first;
  while (TickOf(step, step.first + 1) <= low) ++step.first;
  step.last = static_cast<std::int64_t>(std::ceil(high / size));
  while (TickOf(step, step.last) < high) ++step.last;
  while (TickOf(step, step.last - 1) >= high) --step.last;
  return step;
}

// The smallest power of ten p with 10^p >= value and the largest with 10^p <= value, checked
// against the real decade values rather than trusting log10 at exact powers.
int DecadeAtOrBelow(double value) {
  int k = static_cast<int>(std::floor(std::log10(value)));
  while (DecimalValue(1, k) > value) --k;
  while (DecimalValue(1, k + 1) <= value) ++k;
  return k;
}

int DecadeAtOrAbove(double value) {
  int k = static_cast<int>(std::ceil(std::log10(value)));
  while (DecimalValue(1, k) < value) ++k;
  while (DecimalValue(1, k - 1) >= value) --k;
  return k;
}

}  // namespace

TicksOrRefusal LinearAxisTicks(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return TicksRefused{"the values are not all finite numbers"};
  if (low > high) std::swap(low, high);
  const double span = high - low;
  if (!std::isfinite(span)) return TicksRefused{"the values span more than a number can hold"};
  const double magnitude = std::max(std::fabs(low), std::fabs(high));
  // Ticks closer than 15 significant digits would share one label.
  // Ends that close are one value to 15 digits; the lower one stands for both.
  if (span <= magnitude * 1e-12) {
    const double value = low;
    double half = value == 0 ? 1 : std::fabs(value) * 0.1;
    if (half == 0) half = std::fabs(value);  // a tenth of the smallest numbers is zero
    low = value - half;
    high = value + half;
  }
  // A hundredth of the span gives far more than 8 ticks, so the search cannot start too late.
  int exponent = static_cast<int>(std::floor(std::log10(high - low))) - 2;
  for (;; ++exponent) {
    for (int mantissa : {1, 2, 5}) {
      // Steps below the smallest double are no steps at all.
      if (DecimalValue(mantissa, exponent) == 0) continue;
      const LinearStep step = EncloseWithStep(mantissa, exponent, low, high);
      if (step.last - step.first + 1 > kMostTicks) continue;
      AxisTicks ticks;
      for (std::int64_t i = step.first; i <= step.last; ++i) ticks.labelled.push_back(TickOf(step, i));
      ticks.low = ticks.labelled.front();
      ticks.high = ticks.labelled.back();
      if (!std::isfinite(ticks.low) || !std::isfinite(ticks.high)) {
        return TicksRefused{"the values are too large to draw: the axis would end beyond the largest number"};
      }
      return ticks;
    }
  }
}

TicksOrRefusal LogAxisTicks(double low, double high) {
  if (std::isnan(low) || std::isnan(high)) return TicksRefused{"the values are not all numbers"};
  if (low > high) std::swap(low, high);
  if (!(low > 0)) return TicksRefused{"a logarithmic axis needs values above zero, and there is " + TickLabel(low, '.')};
  if (!std::isfinite(high)) return TicksRefused{"the values are not all finite numbers"};
  int first = DecadeAtOrBelow(low);
  int last = DecadeAtOrAbove(high);
  if (first == last) {
    --first;
    ++last;
  }
  // Only so many decades get a label; the others stay as minor ticks.
  int stride = 1;
  for (int candidate : {1, 2, 3, 5, 10, 20, 30, 50, 100, 200}) {
    stride = candidate;
    const std::int64_t lo = FloorDiv(first, stride);
    const std::int64_t hi = -FloorDiv(-last, stride);
    if (hi - lo + 1 <= kMostTicks) break;
  }
  first = static_cast<int>(FloorDiv(first, stride) * stride);
  last = static_cast<int>(-FloorDiv(-last, stride) * stride);
  AxisTicks ticks;
  ticks.low = DecimalValue(1, first);
  ticks.high = DecimalValue(1, last);
  if (!(ticks.low > 0) || !std::isfinite(ticks.high)) {
    return TicksRefused{"the values reach beyond the decades a number can hold"};
  }
  for (int k = first; k <= last; ++k) {
    (FloorDiv(k, stride) * stride == k ? ticks.labelled : ticks.unlabelled).push_back(DecimalValue(1, k));
  }
  const int decades = last - first;
  if (decades < 3) {
    // With few decades the 2 and 5 of each give the eye something between them; alone in a
    // decade they are the only labels besides its ends.
    std::vector<double>& between = decades == 1 ? ticks.labelled : ticks.unlabelled;
    for (int k = first; k < last; ++k) {
      between.push_back(DecimalValue(2, k));
      between.push_back(DecimalValue(5, k));
    }
  }
  std::sort(ticks.labelled.begin(), ticks.labelled.end());
  std::sort(ticks.unlabelled.begin(), ticks.unlabelled.end());
  return ticks;
}

std::string TickLabel(double value, char decimalMark) { return FormatNumber(value, decimalMark); }

}  // namespace torvex::plot
