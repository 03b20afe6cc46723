// The bridge converter's transformer formulas.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// Every named result of the design, all evaluated before this returns.
DesignResults BridgeResults(const DesignInputs& inputs);

}  // namespace torvex
