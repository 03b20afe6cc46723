// Figures as a person reads them in a table or a sentence: four significant digits.
#pragma once

#include <string>

namespace torvex {

// value rounded to four significant digits (the nearest of the double's exact decimal value) and written as
// FormatNumber writes it with decimalMark: "76.47", "0.2136", "123500", "1.5E-5". Figures that
// rest on catalogue data and estimates carry no more; their full text belongs in tooltips and
// formulas. NaN and infinities are written as FormatNumber writes them.
std::string ReadableNumber(double value, char decimalMark);

}  // namespace torvex
