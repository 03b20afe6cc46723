#include "calculate_command.h"

#include "number_text.h"
#include "topology.h"

namespace torvex {

CalculateOutcome RunCalculateCommand(const InputTexts& texts, int itemIndex, char decimalMark) {
  auto read = ReadDesignInputs(texts, decimalMark);
  if (auto* complaint = std::get_if<InputComplaint>(&read)) return std::move(*complaint);

  const SlotOutputs outputs = Calc(TopologyFromItemIndex(itemIndex), std::get<DesignInputs>(read));
  SlotTexts slotTexts;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    switch (outputs[slot].kind) {
      case SlotKind::Value: slotTexts[slot] = FormatNumber(outputs[slot].value, decimalMark); break;
      case SlotKind::Blank: slotTexts[slot] = std::string(); break;
      case SlotKind::Untouched: break;
    }
  }
  return slotTexts;
}

}  // namespace torvex
