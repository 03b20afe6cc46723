// Scaling of a decimal mantissa by a small power of ten, correctly rounded to the extended
// format in integer arithmetic.
#pragma once

#include <cstdint>
#include <optional>

namespace torvex {

inline constexpr int kMaxExactPowerOfTen = 27;

// mantissa x 10^powerOfTen, rounded once to nearest (ties to even) with a 64-bit significand:
// the very value one extended multiplication or division by the exact power would give, but
// without touching the floating-point unit, whose exception flags are slow to raise anew on
// some processors. Returns nothing when |powerOfTen| is beyond kMaxExactPowerOfTen.
std::optional<long double> ScaleInIntegers(std::uint64_t mantissa, long long powerOfTen);

}  // namespace torvex
