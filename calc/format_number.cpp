// Number to text: 18 significant digits by power-of-ten scaling in the extended format,
// rounded to 15 by the 16th digit alone.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "number_text.h"
#include "powers_of_ten.h"

namespace torvex {
namespace {

constexpr long double kTenToThe17 = 1e17L;
constexpr long double kTenToThe18 = 1e18L;
constexpr std::uint64_t kTenToThe15 = 1'000'000'000'000'000;

// The significant digits of a finite non-zero magnitude: |value| ~ 0.digits x 10^exponent.
struct Digits {
  char text[15];
  int count;
  int exponent;
};

// |value| x 10^(18 - exponent), rounded to an integer of 18 digits; exponent is adjusted when
// the estimate from the binary exponent was one off in either direction.
std::uint64_t EighteenDigits(long double magnitude, int& exponent) {
  long double s = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
  if (s >= kTenToThe18) {
    s = s / 10;
    ++exponent;
  } else if (s < kTenToThe17) {
    // The estimate can be one too high far below 1e-205; rescale rather than lose a digit.
    --exponent;
    s = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
  }
  return static_cast<std::uint64_t>(std::rint(s));
}

// k with 2^k <= magnitude < 2^(k+1), read from the exponent field: every widened double is a
// normal extended number. Extended subnormals have no such field and ask the library.
int BinaryExponent(long double magnitude) {
  std::uint16_t signAndExponent = 0;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + 8, sizeof signAndExponent);
  if ((signAndExponent & 0x7FFF) == 0) return std::ilogb(magnitude);
  return (signAndExponent & 0x7FFF) - 16383;
}

Digits SignificantDigits(long double magnitude) {
  // 19728 / 65536 is just below log10(2); the shift floors towards minus infinity.
  int exponent = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
  const std::uint64_t eighteen = EighteenDigits(magnitude, exponent);

  std::uint64_t fifteen = eighteen / 1000;
  if (eighteen / 100 % 10 >= 5) {
    ++fifteen;
    if (fifteen == kTenToThe15) {
      fifteen /= 10;
      ++exponent;
    }
  }
  Digits digits{};
  digits.exponent = exponent;
  while (fifteen % 10 == 0) fifteen /= 10;
  char reversed[15];
  int count = 0;
  for (; fifteen != 0; fifteen /= 10) reversed[count++] = static_cast<char>('0' + fifteen % 10);
  for (int i = 0; i < count; ++i) digits.text[i] = reversed[count - 1 - i];
  digits.count = count;
  return digits;
}

char* WriteUnsigned(char* out, int value) {
  char reversed[12];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

}  // namespace

std::string FormatNumber(long double value, char decimalMark) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  const Digits d = SignificantDigits(std::fabs(value));
  char buffer[32];
  char* out = buffer;
  if (value < 0) *out++ = '-';

  const int e = d.exponent;
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      *out++ = '0';
      *out++ = decimalMark;
      for (int i = 0; i < -e; ++i) *out++ = '0';
      for (int i = 0; i < d.count; ++i) *out++ = d.text[i];
    } else {
      for (int i = 0; i < e; ++i) *out++ = i < d.count ? d.text[i] : '0';
      if (d.count > e) {
        *out++ = decimalMark;
        for (int i = e; i < d.count; ++i) *out++ = d.text[i];
      }
    }
  } else {
    *out++ = d.text[0];
    if (d.count > 1) {
      *out++ = decimalMark;
      for (int i = 1; i < d.count; ++i) *out++ = d.text[i];
    }
    *out++ = 'E';
    const int power = e - 1;
    if (power < 0) *out++ = '-';
    out = WriteUnsigned(out, power < 0 ? -power : power);
  }
  return std::string(buffer, out);
}

}  // namespace torvex
