// The symbols of the inputs and results, and a topology's formulas gathered in slot order.
#include "design_formulas.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "calculate_design.h"

namespace torvex {

namespace {

// Short symbols, as textbooks and datasheets write them, where the window's captions use a
// letter that reads as something else (its "Ip" for the current density, "q" for the duty).
constexpr std::array<std::pair<std::string_view, std::string_view>, kInputCount + kResultCount> kSymbols{{
    {"UinMin", "UinMin"},
    {"UinMax", "UinMax"},
    {"Pout", "Po"},
    {"FreqKHz", "f"},
    {"CurrentDensity", "J"},
    {"FillFactor", "Ku"},
    {"DeltaB", "ΔB"},
    {"DutyMax", "Dmax"},
    {"CoreArea", "Ae"},
    {"Efficiency", "η"},
    {"UdcMin", "UdcMin"},
    {"UdcMax", "UdcMax"},
    {"FluxPeak", "Bmax"},
    {"TonMax", "Ton"},
    {"Period", "T"},
    {"CoreConstant", "WS"},
    {"WindowArea", "Aw"},
    {"Turns", "N"},
    {"AirGap", "lg"},
    {"Inductance", "L"},
    {"PeakCurrent", "Ipk"},
    {"RmsCurrent", "Irms"},
    {"WireArea", "Scu"},
    {"WireDiameter", "d"},
}};

FormulaTerm Term(std::string_view name, double value) {
  const auto row = std::ranges::find(kSymbols, name, &std::pair<std::string_view, std::string_view>::first);
  if (row == kSymbols.end()) throw std::logic_error("no formula symbol for " + std::string(name));
  return {std::string(name), std::string(row->second), value};
}

std::string_view UnitOf(ResultField field) {
  const auto column = std::ranges::find(kResultColumns, field, &ResultColumn::field);
  return column == kResultColumns.end() ? std::string_view() : column->unit;
}

}  // namespace

std::vector<FormulaTerm> DesignTerms(const DesignInputs& inputs, const DesignResults& results) {
  std::vector<FormulaTerm> terms;
  terms.reserve(kSymbols.size());
  for (const InputDescription& input : kInputs) terms.push_back(Term(input.column, inputs.*input.field));
  for (const ResultColumn& column : kResultColumns) terms.push_back(Term(column.name, results.*column.field));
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
