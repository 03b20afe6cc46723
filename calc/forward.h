// The forward converter's transformer formulas.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

DesignResults ForwardResults(const DesignInputs& inputs);

extern const SlotLayout kForwardLayout;

SlotOutputs CalcForward(const DesignInputs& inputs);

}  // namespace torvex
