// Random comparison of both conversions against slow, independent models built on glibc's
// correctly rounded conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "integer_scaling.h"
#include "number_text.h"

namespace torvex {
namespace {

// The model of FormatNumber: glibc's correctly rounded 18 significant digits, cut to 15 by the
// 16th digit, written in fixed or scientific notation.
struct ModelText {
  std::string text;
  bool nearTie;  // digits 16 to 18 are 499 or 500: an extended-precision 18th digit may differ
};

ModelText FormatModel(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
  std::string eighteen;
  for (const char* p = buffer; *p != 'e'; ++p) {
    if (*p != '.') eighteen += *p;
  }
  int power = std::atoi(std::strchr(buffer, 'e') + 1);
  const std::string tail = eighteen.substr(15);
  std::string digits = eighteen.substr(0, 15);
  if (eighteen[15] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits.insert(0, 1, '1');
      digits.pop_back();
      ++power;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  if (power >= -4 && power <= 14) {
    if (power < 0) {
      text += "0.";
      text.append(-power - 1, '0');
      text += digits;
    } else {
      text += digits.substr(0, std::min<std::size_t>(digits.size(), power + 1));
      if (digits.size() < static_cast<std::size_t>(power + 1)) text += std::string(power + 1 - digits.size(), '0');
      if (digits.size() > static_cast<std::size_t>(power + 1)) text.append(".").append(digits, power + 1);
    }
  } else {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    text.append("E").append(std::to_string(power));
  }
  return {text, tail == "499" || tail == "500"};
}

TEST(FormatNumberModel, AgreesOnRandomDoublesOfEveryMagnitude) {
  std::mt19937_64 random(20261215);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0) continue;
    const ModelText model = FormatModel(value);
    if (model.nearTie) continue;
    ++compared;
    ASSERT_EQ(FormatNumber(value, '.'), model.text) << std::hexfloat << value;
  }
  EXPECT_GT(compared, 190000);
}

TEST(FormatNumberModel, AgreesOnShortDecimals) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digitCount(1, 15);
  std::uniform_int_distribution<int> power(-12, 20);
  for (int i = 0; i < 50000; ++i) {
    std::string text = std::to_string(random() % 1000000000000000ULL).substr(0, digitCount(random));
    text.append("e").append(std::to_string(power(random)));
    const double value = std::strtod(text.c_str(), nullptr);
    const ModelText model = FormatModel(value);
    if (model.nearTie) continue;
    ASSERT_EQ(FormatNumber(value, '.'), model.text) << text;
  }
}

std::string RandomDecimalText(std::mt19937_64& random, int maxDigits, int maxPower) {
  std::uniform_int_distribution<int> digitCount(1, maxDigits);
  std::uniform_int_distribution<int> digit(0, 9);
  const int count = digitCount(random);
  const int pointAt = std::uniform_int_distribution<int>(0, count)(random);
  std::string text = random() % 2 ? "-" : "";
  for (int i = 0; i < count; ++i) {
    if (i == pointAt) text += '.';
    text += static_cast<char>('0' + digit(random));
  }
  text.append("e").append(std::to_string(std::uniform_int_distribution<int>(-maxPower, maxPower)(random)));
  return text;
}

// Up to 19 digits accumulate exactly and a power of ten up to 10^27 is exact, so the one
// scaling step rounds once: the result is the correctly rounded value.
TEST(ParseNumberModel, CorrectlyRoundedForShortTextsAndSmallPowers) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    std::string text = RandomDecimalText(random, 19, 27);
    const auto exponentAt = text.find('e');
    const int fractionDigits =
        text.find('.') == std::string::npos ? 0 : static_cast<int>(exponentAt - text.find('.') - 1);
    if (std::abs(std::stoi(text.substr(exponentAt + 1)) - fractionDigits) > 27) continue;
    ASSERT_EQ(ParseNumber(text, '.'), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST(ParseNumberModel, WithinFourExtendedUlpsOfTheTrueValue) {
  std::mt19937_64 random(13);
  for (int i = 0; i < 100000; ++i) {
    const std::string text = RandomDecimalText(random, 30, 4000);
    const long double exact = std::strtold(text.c_str(), nullptr);
    if (!std::isnormal(exact)) continue;
    const long double parsed = ParseNumber(text, '.');
    ASSERT_LE(std::fabs(parsed - exact), 4 * std::fabs(exact) * 0x1p-63L) << text;
  }
}

// The integer fast path must give what one extended multiplication or division by the exact
// power of ten gives, for every 64-bit mantissa.
TEST(ScaleInIntegers, MatchesOneExtendedOperation) {
  constexpr long double kExactPowers[kMaxExactPowerOfTen + 1] = {
      1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
      1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
  std::mt19937_64 random(17);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t mantissa = random() >> (random() % 64);
    const int power = static_cast<int>(random() % (2 * kMaxExactPowerOfTen + 1)) - kMaxExactPowerOfTen;
    volatile long double widened = static_cast<long double>(mantissa);
    const long double expected = power >= 0 ? widened * kExactPowers[power] : widened / kExactPowers[-power];
    ASSERT_EQ(ScaleInIntegers(mantissa, power), expected) << mantissa << "e" << power;
  }
  EXPECT_EQ(ScaleInIntegers(UINT64_MAX, 0), static_cast<long double>(UINT64_MAX));
  EXPECT_FALSE(ScaleInIntegers(1, 28).has_value());
  EXPECT_FALSE(ScaleInIntegers(1, -28).has_value());
}

}  // namespace
}  // namespace torvex
