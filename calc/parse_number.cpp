// Text to number: digit-by-digit accumulation and power-of-ten scaling in the extended format.
#include <cmath>

#include "errors.h"
#include "fp_environment.h"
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

// Each digit is two roundings, times ten and then plus the digit, as a person writing the
// number digit by digit would compute it.
long double AccumulateDigit(long double v, char digit) {
  v = v * 10;
  return v + (digit - '0');
}

}  // namespace

long double ParseNumber(std::string_view text, char decimalMark) {
  const FloatingPointScope environment;
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto skipBlanks = [&] {
    while (p != end && *p == ' ') ++p;
  };

  skipBlanks();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  const char* const mantissaStart = p;
  long double v = 0;
  while (p != end && IsDigit(*p)) v = AccumulateDigit(v, *p++);
  long long fractionDigits = 0;
  if (p != end && *p == decimalMark) {
    ++p;
    for (; p != end && IsDigit(*p); ++fractionDigits) v = AccumulateDigit(v, *p++);
  }
  if (p == mantissaStart) throw EConvertError(text);

  int exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    while (p != end && IsDigit(*p) && exponent < kExponentDigitLimit) exponent = exponent * 10 + (*p++ - '0');
    if (negativeExponent) exponent = -exponent;
  }
  skipBlanks();
  if (p != end) throw EConvertError(text);

  // Too many mantissa digits overflow the accumulator; it then stays infinite through scaling.
  const long long powerOfTen = exponent - fractionDigits;
  if (powerOfTen <= kVanishingPowerOfTen) {
    if (std::isinf(v)) throw EConvertError(text);
    v = 0;
  } else {
    v = ScaleByPowerOfTen(v, static_cast<int>(powerOfTen));
  }
  if (std::isinf(v)) throw EConvertError(text);
  return negative ? -v : v;
}

}  // namespace torvex
