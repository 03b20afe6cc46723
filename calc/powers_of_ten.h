// Scaling by powers of ten in the extended format, shared by both number conversions so that
// reading and writing round alike.
#pragma once

namespace torvex {

// Multiplies v by 10^n for n > 0, divides it by 10^-n for n < 0, in up to three rounded steps:
// by 10^(n mod 32), by 10^(32 * (n / 32 mod 16)), by 10^(512 * (n / 512)), each power the
// extended value nearest to it. |n| must be below 5120.
long double ScaleByPowerOfTen(long double v, int n);

}  // namespace torvex
