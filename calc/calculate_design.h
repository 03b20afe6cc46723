// The one calculate path of the program: the window's calculate command, a single design on
// the command line and every row of a sweep all go through CalculateDesign.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "design_inputs.h"
#include "design_results.h"
#include "topology.h"

namespace torvex {

struct DesignCalculated {
  Topology topology;
  DesignInputs inputs;
  DesignResults results;  // the results the topology does not compute are zero
};

// A text that is no number (EConvertError) or a floating-point fault (EMathError), as the
// error display shows it.
struct CalculationFailed {
  std::string displayText;

  friend bool operator==(const CalculationFailed&, const CalculationFailed&) = default;
};

using DesignOutcome = std::variant<InputComplaint, DesignCalculated, CalculationFailed>;

// Validates the texts in box order, then evaluates every formula of the topology. Returns the
// first complaint, the inputs with all their results, or the failure; any other exception
// (out of memory, say) passes through. After a floating-point fault the floating-point unit is
// put back into the calculation environment before this returns, so the next calculation
// starts clean.
DesignOutcome CalculateDesign(const InputTexts& texts, Topology topology, char decimalMark);

// The texts of the fourteen result slots, slot 1 (Edit11) first; std::nullopt leaves the
// slot's box as it is.
using SlotTexts = std::array<std::optional<std::string>, kSlotCount>;

SlotTexts SlotTextsOf(Topology topology, const DesignResults& results, char decimalMark);

}  // namespace torvex
