// The calculate command without its window: ten texts and the selected item in, either the
// first complaint or the texts of the fourteen result slots out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "design_inputs.h"
#include "slots.h"

namespace torvex {

// Slot 1 first; std::nullopt leaves the slot's box as it is.
using SlotTexts = std::array<std::optional<std::string>, kSlotCount>;

using CalculateOutcome = std::variant<InputComplaint, SlotTexts>;

// Validates, calculates and formats; every formula has run before anything is returned, so a
// fault (EConvertError, EMathError) leaves the caller nothing half-written.
CalculateOutcome RunCalculateCommand(const InputTexts& texts, int itemIndex, char decimalMark);

}  // namespace torvex
