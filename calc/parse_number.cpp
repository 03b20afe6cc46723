// Text to number: digit-by-digit accumulation and power-of-ten scaling in the extended format.
#include <cmath>
#include <cstdint>
#include <optional>

#include "errors.h"
#include "fp_environment.h"
#include "integer_scaling.h"
#include "number_text.h"
#include "powers_of_ten.h"

namespace torvex {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent reads digits only while its value is below this; a digit left over rejects the
// text, so exponents stay below 5000.
constexpr int kExponentDigitLimit = 500;

// From 10^-5120 on the scale factor itself is beyond the extended range; the value is zero.
constexpr long long kVanishingPowerOfTen = -5120;

struct NumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  long long powerOfTen = 0;  // the exponent less the number of fraction digits
};

std::optional<NumberSyntax> ReadSyntax(std::string_view text, char decimalMark) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto skipBlanks = [&] {
    while (p != end && *p == ' ') ++p;
  };
  const auto readDigits = [&] {
    const char* const start = p;
    while (p != end && IsDigit(*p)) ++p;
    return std::string_view(start, static_cast<std::size_t>(p - start));
  };

  NumberSyntax syntax;
  skipBlanks();
  if (p != end && (*p == '+' || *p == '-')) syntax.negative = *p++ == '-';

  const char* const mantissaStart = p;
  syntax.integerDigits = readDigits();
  if (p != end && *p == decimalMark) {
    ++p;
    syntax.fractionDigits = readDigits();
  }
  if (p == mantissaStart) return std::nullopt;

  int exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    while (p != end && IsDigit(*p) && exponent < kExponentDigitLimit) exponent = exponent * 10 + (*p++ - '0');
    if (negativeExponent) exponent = -exponent;
  }
  skipBlanks();
  if (p != end) return std::nullopt;

  syntax.powerOfTen = exponent - static_cast<long long>(syntax.fractionDigits.size());
  return syntax;
}

// Appends digits to an integer; false once the value would no longer fit in 64 bits.
bool AppendDigitsExactly(std::string_view digits, std::uint64_t& value) {
  for (const char c : digits) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

// The mantissa digits as one integer, while they fit in 64 bits: up to there every step of the
// extended accumulation is exact.
std::optional<std::uint64_t> IntegerMantissa(const NumberSyntax& syntax) {
  std::uint64_t value = 0;
  if (!AppendDigitsExactly(syntax.integerDigits, value) || !AppendDigitsExactly(syntax.fractionDigits, value)) {
    return std::nullopt;
  }
  return value;
}

// Each digit is two roundings, times ten and then plus the digit.
long double AppendDigitsRounded(std::string_view digits, long double value) {
  for (const char c : digits) {
    value = value * 10;
    value = value + (c - '0');
  }
  return value;
}

// The general path: the digits accumulated in the extended format, then up to three rounded
// scaling steps. Nothing is given for a value beyond the extended range.
std::optional<long double> ExtendedMagnitude(const NumberSyntax& syntax) {
  const FloatingPointScope environment;
  long double v = AppendDigitsRounded(syntax.fractionDigits, AppendDigitsRounded(syntax.integerDigits, 0.0L));
  // Too many mantissa digits overflow the accumulator, which then stays infinite.
  if (std::isinf(v)) return std::nullopt;
  if (syntax.powerOfTen <= kVanishingPowerOfTen) return 0.0L;
  v = ScaleByPowerOfTen(v, static_cast<int>(syntax.powerOfTen));
  if (std::isinf(v)) return std::nullopt;
  return v;
}

}  // namespace

long double ParseNumber(std::string_view text, char decimalMark) {
  const std::optional<NumberSyntax> syntax = ReadSyntax(text, decimalMark);
  if (!syntax) throw EConvertError(text);

  // Short mantissas with small exponents, what people type, are scaled by one exact power of
  // ten: a single rounding that integer arithmetic reproduces exactly.
  std::optional<long double> magnitude;
  if (const auto integer = IntegerMantissa(*syntax)) magnitude = ScaleInIntegers(*integer, syntax->powerOfTen);
  if (!magnitude) magnitude = ExtendedMagnitude(*syntax);
  if (!magnitude) throw EConvertError(text);
  return syntax->negative ? -*magnitude : *magnitude;
}

}  // namespace torvex
