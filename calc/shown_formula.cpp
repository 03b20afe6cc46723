// Turning a formula template into its symbolic and numeric texts.
#include "shown_formula.h"

#include <algorithm>
#include <stdexcept>

#include "number_text.h"

namespace torvex {

namespace {

const FormulaTerm& TermNamed(std::string_view name, std::span<const FormulaTerm> terms, std::string_view expression) {
  const auto term = std::ranges::find(terms, name, &FormulaTerm::placeholder);
  if (term == terms.end()) {
    throw std::logic_error("formula template names {" + std::string(name) + "}, which no term gives: " +
                           std::string(expression));
  }
  return *term;
}

}  // namespace

FormulaTexts ExpandFormula(std::string_view expression, std::span<const FormulaTerm> terms, char decimalMark) {
  FormulaTexts texts;
  std::size_t at = 0;
  while (at < expression.size()) {
    const char c = expression[at];
    if (c == '{') {
      const std::size_t close = expression.find('}', at);
      if (close == std::string_view::npos) {
        throw std::logic_error("formula template leaves a brace open: " + std::string(expression));
      }
      const FormulaTerm& term = TermNamed(expression.substr(at + 1, close - at - 1), terms, expression);
      texts.symbolic += term.symbol;
      const std::string number = FormatNumber(term.value, decimalMark);
      texts.numeric += term.value < 0 ? "(" + number + ")" : number;
      at = close + 1;
      continue;
    }
    const char shown = c == '.' ? decimalMark : c;
    texts.symbolic += shown;
    texts.numeric += shown;
    ++at;
  }
  return texts;
}

std::string InlineFormula(std::string_view expression, std::string_view placeholder, std::string_view formula) {
  std::string named(1, '{');
  named.append(placeholder).push_back('}');
  std::string bracketed(1, '(');
  bracketed.append(formula).push_back(')');
  std::string inlined(expression);
  for (std::size_t at = inlined.find(named); at != std::string::npos; at = inlined.find(named, at + bracketed.size())) {
    inlined.replace(at, named.size(), bracketed);
  }
  return inlined;
}

}  // namespace torvex
