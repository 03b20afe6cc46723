#include "calculate_design.h"

#include "errors.h"
#include "fp_environment.h"
#include "number_text.h"

namespace torvex {

DesignOutcome CalculateDesign(const InputTexts& texts, Topology topology, char decimalMark) {
  try {
    auto read = ReadDesignInputs(texts, decimalMark);
    if (auto* complaint = std::get_if<InputComplaint>(&read)) return std::move(*complaint);
    const DesignInputs& inputs = std::get<DesignInputs>(read);
    return DesignCalculated{topology, inputs, CalcResults(topology, inputs)};
  } catch (const EMathError& error) {
    // No pending fault or changed environment may outlive the calculation that raised it.
    InitFloatingPoint();
    return CalculationFailed{ErrorDisplayText(error.Message())};
  } catch (const EConvertError& error) {
    return CalculationFailed{ErrorDisplayText(error.Message())};
  }
}

SlotTexts SlotTextsOf(Topology topology, const DesignResults& results, char decimalMark) {
  SlotTexts texts;
  const ResultSlots& slots = DescriptionOf(topology).resultSlots;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    switch (slots[slot].kind) {
      case SlotKind::Result: texts[slot] = FormatNumber(results.*slots[slot].result, decimalMark); break;
      case SlotKind::Blank:
      case SlotKind::Hidden: texts[slot] = std::string(); break;
      case SlotKind::Untouched: break;
    }
  }
  return texts;
}

}  // namespace torvex
