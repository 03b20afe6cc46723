#include "exact_decimal.h"

#include <cmath>
#include <cstdlib>

#include "number_text.h"

namespace torvex {
namespace {

constexpr int kMaxDigits = 18;  // 10^18 - 1 fits a signed 64-bit mantissa
constexpr int kMaxExponent = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of decimal digits of a mantissa's size; 0 has none.
int DigitCount(unsigned __int128 size) {
  int digits = 0;
  for (; size != 0; size /= 10) ++digits;
  return digits;
}

unsigned __int128 SizeOf(std::int64_t mantissa) {
  // Through the wider type, so that the most negative mantissa has a size too.
  const __int128 wide = mantissa;
  return static_cast<unsigned __int128>(wide < 0 ? -wide : wide);
}

}  // namespace

std::optional<ExactDecimal> ParseExactDecimal(std::string_view text) {
  std::size_t position = 0;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position++] == '-';
  }
  std::int64_t mantissa = 0;
  int digits = 0;         // significant digits kept in the mantissa
  int pendingZeros = 0;   // zeros after the last non-zero digit, kept only if one follows
  int exponent = 0;
  bool sawDigit = false;
  bool sawPoint = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '.' && !sawPoint) {
      sawPoint = true;
      continue;
    }
    if (!IsDigit(c)) break;
    sawDigit = true;
    if (sawPoint) --exponent;
    if (mantissa == 0 && c == '0') continue;  // leading zeros are not significant
    // Trailing zeros cost no digits either, so that 10000000000000000000 reads as 1e19.
    if (c == '0') {
      ++pendingZeros;
      continue;
    }
    digits += pendingZeros + 1;
    if (digits > kMaxDigits) return std::nullopt;
    for (; pendingZeros > 0; --pendingZeros) mantissa *= 10;
    mantissa = mantissa * 10 + (c - '0');
  }
  if (!sawDigit) return std::nullopt;
  exponent += pendingZeros;

  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
    ++position;
    bool exponentNegative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
      exponentNegative = text[position++] == '-';
    }
    if (position == text.size()) return std::nullopt;
    int written = 0;
    for (; position < text.size() && IsDigit(text[position]); ++position) {
      written = written * 10 + (text[position] - '0');
      if (written > 2 * kMaxExponent) return std::nullopt;
    }
    exponent += exponentNegative ? -written : written;
  }
  if (position != text.size()) return std::nullopt;
  // The bound is on the exponent of the leading digit, the one DecimalText writes, so that
  // every value read here is written as a text that reads back.
  if (mantissa != 0 && std::abs(exponent + digits - 1) > kMaxExponent) return std::nullopt;
  return Normalized({negative ? -mantissa : mantissa, exponent});
}

ExactDecimal Normalized(ExactDecimal value) {
  if (value.mantissa == 0) return {0, 0};
  while (value.mantissa % 10 == 0) {
    value.mantissa /= 10;
    ++value.exponent;
  }
  return value;
}

std::string DecimalText(ExactDecimal value, char decimalMark) {
  value = Normalized(value);
  std::string digits = std::to_string(std::llabs(value.mantissa));
  const int count = static_cast<int>(digits.size());
  const int leadingPower = value.exponent + count - 1;  // the power of ten of the first digit
  std::string text = value.mantissa < 0 ? "-" : "";

  if (leadingPower < -7 || leadingPower >= 20) {
    text += digits[0];
    if (count > 1) {
      text += decimalMark;
      text.append(digits, 1);
    }
    text += leadingPower < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(leadingPower));
  } else if (value.exponent >= 0) {
    text += digits;
    text.append(static_cast<std::size_t>(value.exponent), '0');
  } else if (leadingPower >= 0) {
    text.append(digits, 0, static_cast<std::size_t>(leadingPower + 1));
    text += decimalMark;
    text.append(digits, static_cast<std::size_t>(leadingPower + 1));
  } else {
    text += '0';
    text += decimalMark;
    text.append(static_cast<std::size_t>(-leadingPower - 1), '0');
    text += digits;
  }
  return text;
}

std::optional<ExactDecimal> WithExponent(ExactDecimal value, int exponent) {
  if (exponent > value.exponent) return std::nullopt;
  constexpr std::int64_t kLimit = INT64_MAX / 10;
  for (int e = value.exponent; e > exponent; --e) {
    if (value.mantissa > kLimit || value.mantissa < -kLimit) return std::nullopt;
    value.mantissa *= 10;
  }
  value.exponent = exponent;
  return value;
}

std::strong_ordering CompareValues(ExactDecimal a, ExactDecimal b) {
  const int signA = (a.mantissa > 0) - (a.mantissa < 0);
  const int signB = (b.mantissa > 0) - (b.mantissa < 0);
  if (signA != signB || signA == 0) return signA <=> signB;
  unsigned __int128 sizeA = SizeOf(a.mantissa);
  unsigned __int128 sizeB = SizeOf(b.mantissa);
  const int digitsA = DigitCount(sizeA);
  const int digitsB = DigitCount(sizeB);
  // Leading digits first; at the same leading power both mantissas padded to 19 digits (a
  // 64-bit mantissa has at most that many) compare digit by digit.
  std::strong_ordering sizes = (a.exponent + digitsA) <=> (b.exponent + digitsB);
  if (sizes == 0) {
    for (int d = digitsA; d < 19; ++d) sizeA *= 10;
    for (int d = digitsB; d < 19; ++d) sizeB *= 10;
    sizes = sizeA <=> sizeB;
  }
  return signA > 0 ? sizes : 0 <=> sizes;
}

std::optional<ExactDecimal> WrittenDecimal(long double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return ParseExactDecimal(FormatNumber(value, '.'));
}

}  // namespace torvex
