// Decimal numbers held exactly, as an integer times a power of ten, so that a sweep's values
// and a curve's points land on their decimal grid with no binary rounding in between.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// mantissa x 10^exponent.
struct ExactDecimal {
  std::int64_t mantissa = 0;
  int exponent = 0;

  friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;
};

// Reads "[+|-]digits[.digits][(e|E)[+|-]digits]" with "." as the decimal point and at least
// one digit before the exponent ("5", "-0.25", ".5", "2.", "1e-3"). Leading and trailing
// zeros cost nothing ("10000000000000000000" is 1e19); nullopt for any other text, for more
// than 18 significant digits, or a leading digit beyond 10^+-100000.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);

// The same value with trailing zeros of the mantissa moved into the exponent (0 becomes 0e0).
ExactDecimal Normalized(ExactDecimal value);

// The value in plain notation when its leading digit lies between 10^-7 and 10^20 ("0.1",
// "-250", "0.0000005"), otherwise as digits and an exponent ("1.5e-30", "2e+25"), always with
// the fewest digits that state it exactly. The text is one that ParseNumber reads with the
// same decimalMark.
std::string DecimalText(ExactDecimal value, char decimalMark);

// The same value written over a smaller or equal exponent (its mantissa times a power of
// ten), or nullopt when the exponent is larger or the mantissa would leave the 64-bit range.
std::optional<ExactDecimal> WithExponent(ExactDecimal value, int exponent);

// The order of the two values, whatever exponents they are written with: 25e-1 equals 2.5.
std::strong_ordering CompareValues(ExactDecimal a, ExactDecimal b);

// The value FormatNumber writes for value, held exactly: at most 15 significant digits, what
// a box shows after the program wrote the number into it. nullopt for an infinity or a NaN.
std::optional<ExactDecimal> WrittenDecimal(long double value);

}  // namespace torvex
