// Templates turned into symbolic and numeric texts, and the test-side reader of those texts that
// the formula tests of the topologies and the build-out rely on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "formula_reading.h"
#include "shown_formula.h"
#include "test_names.h"

namespace torvex {
namespace {

struct ExpansionCase {
  std::string name;
  std::string expression;
  std::vector<FormulaTerm> terms;
  char decimalMark;
  std::string symbolic;
  std::string numeric;
};

class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, WritesSymbolsAndNumbers) {
  const ExpansionCase& c = GetParam();
  const FormulaTexts texts = ExpandFormula(c.expression, c.terms, c.decimalMark);
  EXPECT_EQ(texts.symbolic, c.symbolic);
  EXPECT_EQ(texts.numeric, c.numeric);
}

const std::vector<FormulaTerm> kVoltage{{"UinMin", "UinMin", 85}};

INSTANTIATE_TEST_SUITE_P(
    Rows, Expansion,
    ::testing::Values(
        ExpansionCase{"ConstantsKeepTheirDigits", "{UinMin} × 1.15", kVoltage, '.', "UinMin × 1.15", "85 × 1.15"},
        ExpansionCase{"DecimalCommaInConstantsAndValues", "{D} × 1.15",
                      {{"D", "Dmax", 0.45}}, ',', "Dmax × 1,15", "0,45 × 1,15"},
        // 15 significant digits, as the result boxes show them.
        ExpansionCase{"ValuesAsTheWindowWritesThem", "{x}", {{"x", "x", 1.0 / 3}}, '.', "x", "0.333333333333333"},
        ExpansionCase{"SmallValuesInScientificNotation", "{r} × (1 + {a} × ({t} − 20))",
                      {{"r", "ρ20", 1.7241e-8}, {"a", "α20", 0.00393}, {"t", "θ", 100}}, ',',
                      "ρ20 × (1 + α20 × (θ − 20))", "1,7241E-8 × (1 + 0,00393 × (100 − 20))"},
        ExpansionCase{"NegativeValuesInBrackets", "{t} − 20", {{"t", "θ", -10}}, '.', "θ − 20", "(-10) − 20"},
        ExpansionCase{"OneTermNamedTwice", "{N}² × {N}", {{"N", "Np", 29}}, '.', "Np² × Np", "29² × 29"},
        ExpansionCase{"OperatorsAndSignsPassThrough", "⌈√{a} ÷ Γ({a})^2⌉", {{"a", "α", 2.5}}, '.', "⌈√α ÷ Γ(α)^2⌉",
                      "⌈√2.5 ÷ Γ(2.5)^2⌉"}),
    CaseName());

TEST(Expansion, RejectsTemplatesItCannotFill) {
  EXPECT_THROW(ExpandFormula("{UinMax} × 1.35", kVoltage, '.'), std::logic_error);
  EXPECT_THROW(ExpandFormula("{UinMin × 1.35", kVoltage, '.'), std::logic_error);
}

// A formula written in terms of another's result shows that one's formula in its place, each time.
TEST(Expansion, InlinesAFormulaInBrackets) {
  EXPECT_EQ(InlineFormula("⌈{Need} ÷ {Strand}⌉ + {Strand}", "Strand", "{Pi} ÷ 4 × {d}²"),
            "⌈{Need} ÷ ({Pi} ÷ 4 × {d}²)⌉ + ({Pi} ÷ 4 × {d}²)");
  EXPECT_EQ(InlineFormula("{Strands} × 2", "Strand", "{Pi}"), "{Strands} × 2");
}

// The reader the formula tests check with: if it were wrong, they would compare with nonsense.
struct ReadingCase {
  std::string name;
  std::string text;
  char decimalMark;
  double value;
};

class FormulaReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(FormulaReading, EvaluatesAsWrittenByHand) {
  EXPECT_DOUBLE_EQ(testing::EvaluateShown(GetParam().text, GetParam().decimalMark), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormulaReading,
    ::testing::Values(ReadingCase{"ProductsBeforeSums", "2 + 3 × 4 − 6 ÷ 3", '.', 12},
                      ReadingCase{"LeftToRight", "8 ÷ 4 ÷ 2 − 1 − 1", '.', -1},
                      ReadingCase{"Brackets", "(2 + 3) × (4 − 1)", '.', 15},
                      ReadingCase{"RootOfTheNextOperandOnly", "√4 × 9", '.', 18},
                      ReadingCase{"RootOfABracket", "√(4 × 9)", '.', 6},
                      ReadingCase{"SquareBeforeProduct", "3 × 2²", '.', 12},
                      ReadingCase{"PowerBeforeProduct", "2 × 2^(1 + 2) × 3", '.', 48},
                      ReadingCase{"Gamma", "Γ(4) ÷ Γ(0.5)²", '.', 6 / 3.14159265358979323846},
                      ReadingCase{"CeilingUp", "⌈2.01 × 2⌉", '.', 5},
                      ReadingCase{"CeilingOfAWholeNumberUpToItsDigits", "⌈0.1 × 30⌉", '.', 3},
                      ReadingCase{"Exponents", "1.7241E-8 × 1E8", '.', 1.7241},
                      ReadingCase{"DecimalComma", "0,5 × 1,5E2", ',', 75},
                      ReadingCase{"BracketedNegative", "(-10) − 20", '.', -30}),
    CaseName());

TEST(FormulaReading, RejectsNamesAndBrokenTexts) {
  for (const char* text : {"UdcMin × 2", "2 ×", "(2 + 3", "2 3", "1,5"}) {
    EXPECT_THROW(testing::EvaluateShown(text, '.'), std::invalid_argument) << text;
  }
}

TEST(FormulaReading, ShapeKeepsOperatorsAndHidesOperands) {
  EXPECT_EQ(testing::ShapeOf("UdcMin × Ton ÷ (100 × ΔB × Ae)", '.'), "x × x ÷ ( x × x × x )");
  EXPECT_EQ(testing::ShapeOf("97,75 × 4,5 ÷ (100 × 0,2 × 0,5)", ','), "x × x ÷ ( x × x × x )");
  EXPECT_EQ(testing::ShapeOf("⌈Np² × Irms,p⌉", ','), "⌈ x ² × x ⌉");
  EXPECT_EQ(testing::ShapeOf("θ − 20", '.'), testing::ShapeOf("(-10) − 20", '.'));
  EXPECT_NE(testing::ShapeOf("a × b", '.'), testing::ShapeOf("2 ÷ 3", '.'));
}

TEST(FormulaReading, AgreementIsWithinTheShownDigits) {
  EXPECT_TRUE(testing::AgreesWithShown(43.987500000000004, "43.9875", '.'));
  EXPECT_TRUE(testing::AgreesWithShown(0.794167, "0,794167", ','));
  EXPECT_FALSE(testing::AgreesWithShown(43.98751, "43.9875", '.'));
  EXPECT_FALSE(testing::AgreesWithShown(43.9875, "43.9875 V", '.'));
}

}  // namespace
}  // namespace torvex
