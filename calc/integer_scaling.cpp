#include "integer_scaling.h"

#include <array>
#include <bit>
#include <cstring>

namespace torvex {
namespace {

using Wide = unsigned __int128;

// 5^27 still fits in 63 bits, so every product with a 64-bit mantissa fits in 127.
constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, kMaxExactPowerOfTen + 1> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

int BitLength(Wide x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// significand x 2^(exponent - 63), significand normalised (top bit set).
long double MakeExtended(std::uint64_t significand, int exponent) {
  struct {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
  } bits{significand, static_cast<std::uint16_t>(exponent + 16383)};
  long double value = 0;
  std::memcpy(&value, &bits, 10);
  return value;
}

// Rounds the truncated 64-bit significand q to nearest, ties to even, from what was dropped
// below it; a carry out of the top bit renormalises.
long double RoundToExtended(std::uint64_t q, bool aboveHalf, bool exactlyHalf, int exponent) {
  if (aboveHalf || (exactlyHalf && (q & 1))) {
    if (++q == 0) {
      q = 1ULL << 63;
      ++exponent;
    }
  }
  return MakeExtended(q, exponent);
}

long double Multiply(std::uint64_t mantissa, int power) {
  // mantissa x 5^power x 2^power.
  const Wide product = static_cast<Wide>(mantissa) * kPowersOfFive[power];
  const int length = BitLength(product);
  if (length <= 64) {
    const auto q = static_cast<std::uint64_t>(product) << (64 - length);
    return MakeExtended(q, length - 1 + power);
  }
  const int shift = length - 64;
  const auto q = static_cast<std::uint64_t>(product >> shift);
  const Wide dropped = product & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  return RoundToExtended(q, dropped > half, dropped == half, length - 1 + power);
}

// (high x 2^64 + low) / divisor for a quotient known to fit in 64 bits (high < divisor): one
// processor division, where the compiler would call a general 128-bit division routine.
void DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t& quotient,
                std::uint64_t& remainder) {
  asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(divisor) : "cc");
}

long double Divide(std::uint64_t mantissa, int power) {
  // (mantissa x 2^s / 5^power) x 2^(-s - power), s chosen so the quotient has 63 or 64 bits;
  // a 63-bit quotient takes one more bit from the remainder.
  const std::uint64_t divisor = kPowersOfFive[power];
  const int mantissaLength = 64 - std::countl_zero(mantissa);
  const int divisorLength = 64 - std::countl_zero(divisor);
  int s = 63 + divisorLength - mantissaLength;
  const Wide numerator = static_cast<Wide>(mantissa) << s;
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  DivideWide(static_cast<std::uint64_t>(numerator >> 64), static_cast<std::uint64_t>(numerator), divisor,
             quotient, remainder);
  if (quotient >> 63 == 0) {
    ++s;
    quotient <<= 1;
    // remainder < divisor < 2^63, so doubling it cannot overflow.
    remainder <<= 1;
    if (remainder >= divisor) {
      quotient |= 1;
      remainder -= divisor;
    }
  }
  const std::uint64_t twiceRemainder = remainder << 1;
  return RoundToExtended(quotient, twiceRemainder > divisor, twiceRemainder == divisor, 63 - s - power);
}

}  // namespace

std::optional<long double> ScaleInIntegers(std::uint64_t mantissa, long long powerOfTen) {
  if (powerOfTen < -kMaxExactPowerOfTen || powerOfTen > kMaxExactPowerOfTen) return std::nullopt;
  if (mantissa == 0) return 0.0L;
  const int power = static_cast<int>(powerOfTen);
  return power >= 0 ? Multiply(mantissa, power) : Divide(mantissa, -power);
}

}  // namespace torvex
