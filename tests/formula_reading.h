// Reads the formulas of a report as an engineer checks them with a pocket calculator: an
// evaluator of their numeric texts and the shape of a text, written apart from the program's
// arithmetic so that the tests of the shown formulas compare two independent readings.
#pragma once

#include <string>
#include <string_view>

namespace torvex::testing {

// A text of the formula grammar: numbers (digits, decimalMark, an exponent "E-8", a leading "-"
// for a negative one), + − × ÷, brackets, √ and Γ of the operand that follows, x² and x^y binding
// tighter than × and ÷ but after √ and Γ (Γ(x)² is (Γ(x))²), and ⌈x⌉. A ceiling within 1e-12 (relative) of a whole number is that
// number: the shown digits cannot tell which side of it the exact value lies. Throws
// std::invalid_argument for anything else, a name included.
double EvaluateShown(std::string_view text, char decimalMark);

// The same text with every operand, a name or a number, written "x" and single spaces between
// tokens: "UdcMin × Ton ÷ (100 × ΔB)" and "97.75 × 4.5 ÷ (100 × 0.2)" both give
// "x × x ÷ ( x × x )". A bracketed negative number "(-3.5)" is one operand.
std::string ShapeOf(std::string_view text, char decimalMark);

// Whether a value computed from the shown numbers is the shown result. The numbers carry 15
// significant digits, so each is off by at most 5e-15 of itself; the formulas multiply, divide
// and raise to powers below 3 a handful of them and subtract nothing of like size, so their
// value from the shown numbers lies well within 1e-12 of the exact one. A wrong operator,
// constant or operand moves it by far more.
bool AgreesWithShown(double evaluated, std::string_view result, char decimalMark);

}  // namespace torvex::testing
