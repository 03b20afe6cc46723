// The two conversions between the texts of the edit boxes and numbers.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// Reads a decimal number: blanks, an optional sign, digits with at most one decimalMark, an
// optional exponent ("e"/"E", optional sign, digits), blanks. Digits accumulate and scale in
// the extended format; values beyond the extended range are rejected, values below it become
// subnormal or zero. Raises EConvertError quoting the whole text. The caller's floating-point
// environment is left exactly as it was.
long double ParseNumber(std::string_view text, char decimalMark);

// The general format with 15 significant digits: fixed notation when the leading digit's power
// of ten is -4 to 14, otherwise scientific ("1.5E-5", "1E15"). Never fails; at most 22
// characters for any double.
std::string FormatNumber(long double value, char decimalMark);

}  // namespace torvex
