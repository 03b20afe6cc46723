// Linear ranges on a 1-2-2.5-5 decimal step and logarithmic ranges rounded to few digits, all
// in exact decimal arithmetic: no point is ever a binary fraction written out.
#include "range_points.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <optional>

namespace torvex {
namespace {

using Wide = __int128;

// Products and quotients stay below this size, far inside 128 bits (about 1.7e38).
constexpr Wide kWideLimit = static_cast<Wide>(1'000'000'000'000'000'000) * 1'000'000'000'000'000'000;
constexpr Wide kMaxMantissa = 999'999'999'999'999'999;  // 18 digits, as ParseExactDecimal reads

int DigitCount(Wide size) {
  int digits = 0;
  for (size = size < 0 ? -size : size; size != 0; size /= 10) ++digits;
  return digits;
}

// mantissa x 10^exponent as an ExactDecimal, or nullopt when it needs more than 18 digits.
std::optional<ExactDecimal> Narrowed(Wide mantissa, int exponent) {
  if (mantissa == 0) return ExactDecimal{0, 0};
  for (; mantissa % 10 == 0; mantissa /= 10) ++exponent;
  if (mantissa > kMaxMantissa || mantissa < -kMaxMantissa) return std::nullopt;
  return ExactDecimal{static_cast<std::int64_t>(mantissa), exponent};
}

// The mantissa of value written over the smaller exponent, or nullopt beyond kWideLimit.
std::optional<Wide> MantissaAt(ExactDecimal value, int exponent) {
  Wide mantissa = value.mantissa;
  for (int e = value.exponent; e > exponent; --e) {
    if (mantissa > kWideLimit / 10 || mantissa < -kWideLimit / 10) return std::nullopt;
    mantissa *= 10;
  }
  return mantissa;
}

Wide FloorDivide(Wide numerator, Wide denominator) {  // denominator above zero
  const Wide quotient = numerator / denominator;
  return numerator % denominator != 0 && numerator < 0 ? quotient - 1 : quotient;
}

// floor(mantissa x 10^exponent / step) for a step above zero, or nullopt when the quotient is
// too large for its multiples to be written in 18 digits anyway.
std::optional<Wide> FloorQuotient(Wide mantissa, int exponent, ExactDecimal step) {
  const int shift = exponent - step.exponent;
  if (shift >= 0) {
    for (int e = 0; e < shift; ++e) {
      if (mantissa > kWideLimit / 10 || mantissa < -kWideLimit / 10) return std::nullopt;
      mantissa *= 10;
    }
    return FloorDivide(mantissa, step.mantissa);
  }
  // A mantissa of at most 19 digits over a step 10^36 times larger is less than one in size.
  if (-shift > 36) return mantissa < 0 ? -1 : 0;
  Wide denominator = step.mantissa;
  for (int e = 0; e < -shift; ++e) denominator *= 10;
  return FloorDivide(mantissa, denominator);
}

// The multiples of step strictly between low and high, upwards, when there are at most `limit`
// of them and each has at most 18 digits.
std::optional<std::vector<ExactDecimal>> MultiplesBetween(ExactDecimal low, ExactDecimal high, ExactDecimal step,
                                                          int limit) {
  const std::optional<Wide> belowLow = FloorQuotient(low.mantissa, low.exponent, step);
  // The first multiple at or above high, found as -floor(-high / step).
  const std::optional<Wide> belowMinusHigh = FloorQuotient(-static_cast<Wide>(high.mantissa), high.exponent, step);
  if (!belowLow || !belowMinusHigh) return std::nullopt;
  const Wide first = *belowLow + 1;
  const Wide last = -*belowMinusHigh - 1;
  if (last - first + 1 > limit) return std::nullopt;
  std::vector<ExactDecimal> multiples;
  for (Wide k = first; k <= last; ++k) {
    const std::optional<ExactDecimal> multiple = Narrowed(k * step.mantissa, step.exponent);
    if (!multiple) return std::nullopt;
    multiples.push_back(*multiple);
  }
  return multiples;
}

int LeadingPower(ExactDecimal value) {  // of a value other than zero
  return value.exponent + DigitCount(value.mantissa) - 1;
}

// The power of ten of the leading digit of high - low (high above low), or one less: where the
// two cannot be put on one exponent within 128 bits, the smaller in size is below a 10^-18th of
// the other, so the difference lies within a factor of two of the larger.
int SpanPower(ExactDecimal low, ExactDecimal high) {
  const int exponent = std::min(low.exponent, high.exponent);
  const std::optional<Wide> lowMantissa = MantissaAt(low, exponent);
  const std::optional<Wide> highMantissa = MantissaAt(high, exponent);
  if (lowMantissa && highMantissa) return exponent + DigitCount(*highMantissa - *lowMantissa) - 1;
  const int larger = low.mantissa == 0    ? LeadingPower(high)
                     : high.mantissa == 0 ? LeadingPower(low)
                                          : std::max(LeadingPower(low), LeadingPower(high));
  return larger - 1;
}

// value rounded to `digits` significant digits, from its common logarithm.
ExactDecimal RoundedPowerOfTen(long double logarithm, int digits) {
  long double power = std::floor(logarithm);
  Wide mantissa = static_cast<Wide>(std::llround(std::pow(10.0L, logarithm - power + (digits - 1))));
  Wide limit = 1;
  for (int d = 0; d < digits; ++d) limit *= 10;
  if (mantissa >= limit) {  // 9.996 to 3 digits is 10.0
    mantissa /= 10;
    power += 1;
  }
  return *Narrowed(mantissa, static_cast<int>(power) - digits + 1);
}

long double CommonLogarithm(ExactDecimal value) {  // of a value above zero
  return std::log10(static_cast<long double>(value.mantissa)) + value.exponent;
}

bool Before(ExactDecimal a, ExactDecimal b, bool ascending) {
  const std::strong_ordering order = CompareValues(a, b);
  return ascending ? order < 0 : order > 0;
}

// The logarithmic points rounded to `digits`; nullopt when two of them meet, unless those that
// meet a neighbour are to be left out.
std::optional<std::vector<ExactDecimal>> RoundedLogarithmicPoints(ExactDecimal from, ExactDecimal to, int points,
                                                                  int digits, bool leaveOutMeeting) {
  const bool ascending = CompareValues(from, to) < 0;
  const long double first = CommonLogarithm(from);
  const long double last = CommonLogarithm(to);
  std::vector<ExactDecimal> rounded{from};
  for (int i = 1; i < points - 1; ++i) {
    const long double t = static_cast<long double>(i) / (points - 1);
    const ExactDecimal point = RoundedPowerOfTen(first + (last - first) * t, digits);
    if (Before(rounded.back(), point, ascending) && Before(point, to, ascending)) {
      rounded.push_back(point);
    } else if (!leaveOutMeeting) {
      return std::nullopt;
    }
  }
  rounded.push_back(to);
  return rounded;
}

}  // namespace

std::vector<ExactDecimal> LinearRangePoints(ExactDecimal from, ExactDecimal to, int maxPoints) {
  const std::strong_ordering order = CompareValues(from, to);
  if (order == 0) return {from};
  const bool ascending = order < 0;
  const ExactDecimal low = ascending ? from : to;
  const ExactDecimal high = ascending ? to : from;
  if (maxPoints > 2) {
    // Every step below span / (maxPoints - 1) gives more than maxPoints points, so the search
    // starts below that; from a step past 1000 times the span on, at most one multiple lies
    // between the ends.
    const int spanPower = SpanPower(low, high);
    const int start = spanPower - DigitCount(maxPoints - 1) - 1;
    for (int exponent = start; exponent <= spanPower + 3; ++exponent) {
      const ExactDecimal steps[] = {{1, exponent}, {2, exponent}, {25, exponent - 1}, {5, exponent}};
      for (const ExactDecimal& step : steps) {
        std::optional<std::vector<ExactDecimal>> between = MultiplesBetween(low, high, step, maxPoints - 2);
        if (!between) continue;
        std::vector<ExactDecimal> points{low};
        points.insert(points.end(), between->begin(), between->end());
        points.push_back(high);
        if (!ascending) std::reverse(points.begin(), points.end());
        return points;
      }
    }
  }
  return {from, to};
}

std::vector<ExactDecimal> LogarithmicRangePoints(ExactDecimal from, ExactDecimal to, int points) {
  if (CompareValues(from, to) == 0) return {from};
  if (from.mantissa <= 0 || to.mantissa <= 0 || points <= 2) return {from, to};
  constexpr int kFewestDigits = 3;
  constexpr int kMostDigits = 15;
  for (int digits = kFewestDigits; digits < kMostDigits; ++digits) {
    if (auto rounded = RoundedLogarithmicPoints(from, to, points, digits, false)) return *rounded;
  }
  return *RoundedLogarithmicPoints(from, to, points, kMostDigits, true);
}

}  // namespace torvex
