// The arithmetic of the design formulas. Intermediates stay extended (x87, 64-bit
// significand, round to nearest); only named results are rounded to double. Overflow,
// division by zero and invalid operations raise errors at the operation that causes them,
// so a formula never yields an infinity or a NaN.
#pragma once

#include <cmath>
#include <limits>

namespace torvex {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "Torvex calculates in the x87 80-bit extended format");

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();

// An intermediate of a formula. Always finite: an operation that would leave the finite range
// raises instead of returning.
class Extended {
 public:
  // Doubles and whole numbers widen exactly, so formulas read as written: UinMin * 1.15
  // multiplies by the double nearest to 1.15.
  constexpr Extended(double value) : value_(value) {}
  constexpr Extended(int value) : value_(value) {}
  // A long double literal would silently be narrowed to double; name it explicitly instead.
  Extended(long double) = delete;

  static constexpr Extended Exactly(long double value) { return Extended(value, 0); }
  constexpr long double Value() const { return value_; }

  friend Extended operator+(Extended a, Extended b) { return Finite(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Finite(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Finite(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.value_ == 0) {
      if (a.value_ == 0) RaiseInvalidOp();
      RaiseZeroDivide();
    }
    return Finite(a.value_ / b.value_);
  }

 private:
  constexpr Extended(long double value, int) : value_(value) {}

  // Operands are finite, so the only way to a non-finite sum, difference, product or
  // quotient is overflow.
  static Extended Finite(long double result) {
    if (std::isinf(result)) RaiseOverflow();
    return Extended(result, 0);
  }

  long double value_;
};

// Stores a named result: rounds to double, raising EOverflow when it leaves the double range.
// Values below that range quietly become subnormal or zero.
inline double Store(Extended x) {
  const double stored = static_cast<double>(x.Value());
  if (std::isinf(stored)) RaiseOverflow();
  return stored;
}

// The square root of a double, kept extended.
inline Extended Sqrt(double x) {
  if (x < 0) RaiseInvalidOp();
  return Extended::Exactly(std::sqrt(static_cast<long double>(x)));
}

// 1 / 3.1416 rounded to extended: the formulas take pi as 3.1416 and divide by it through
// this reciprocal.
inline constexpr Extended kOneOverPi = Extended::Exactly(0.318309141838553608501666616903L);

}  // namespace torvex
