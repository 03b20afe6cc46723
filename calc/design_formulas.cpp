// A topology's formulas gathered in slot order, with the symbols of the inputs and results.
#include "design_formulas.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "calculate_design.h"

namespace torvex {

namespace {

std::string_view UnitOf(ResultField field) {
  const auto column = std::ranges::find(kResultColumns, field, &ResultColumn::field);
  return column == kResultColumns.end() ? std::string_view() : column->unit;
}

}  // namespace

std::vector<FormulaTerm> DesignTerms(const DesignInputs& inputs, const DesignResults& results) {
  std::vector<FormulaTerm> terms;
  terms.reserve(kInputCount + kResultCount);
  for (const InputDescription& input : kInputs) {
    terms.push_back({std::string(input.column), std::string(input.symbol), inputs.*input.field});
  }
  for (const ResultColumn& column : kResultColumns) {
    terms.push_back({std::string(column.name), std::string(column.symbol), results.*column.field});
  }
  return terms;
}

std::vector<ShownFormula> ShownFormulas(Topology topology, const DesignInputs& inputs, const DesignResults& results,
                                        char decimalMark) {
  const TopologyDescription& description = DescriptionOf(topology);
  const std::vector<FormulaTerm> terms = DesignTerms(inputs, results);
  const SlotTexts shown = SlotTextsOf(topology, results, decimalMark);
  std::vector<ShownFormula> formulas;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const ResultSlot& resultSlot = description.resultSlots[slot];
    if (resultSlot.kind != SlotKind::Result) continue;
    const auto formula = std::ranges::find(description.formulas, resultSlot.result, &ResultFormula::result);
    if (formula == description.formulas.end()) {
      throw std::logic_error("no formula for the result under " + std::string(resultSlot.caption));
    }
    FormulaTexts texts = ExpandFormula(formula->expression, terms, decimalMark);
    formulas.push_back({std::string(resultSlot.caption), std::move(texts.symbolic), std::move(texts.numeric),
                        *shown[slot], std::string(UnitOf(resultSlot.result))});
  }
  return formulas;
}

}  // namespace torvex
