// The flyback converter's transformer formulas.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

DesignResults FlybackResults(const DesignInputs& inputs);

extern const SlotLayout kFlybackLayout;

SlotOutputs CalcFlyback(const DesignInputs& inputs);

}  // namespace torvex
