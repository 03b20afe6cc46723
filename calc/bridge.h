// The bridge converter's transformer formulas.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

DesignResults BridgeResults(const DesignInputs& inputs);

extern const SlotLayout kBridgeLayout;

SlotOutputs CalcBridge(const DesignInputs& inputs);

}  // namespace torvex
