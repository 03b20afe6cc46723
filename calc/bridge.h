// The bridge converter's transformer formulas.
#pragma once

#include <array>

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// Every named result of the design, all evaluated before this returns.
DesignResults BridgeResults(const DesignInputs& inputs);

// The formula of each result BridgeResults computes, as a report shows it.
extern const std::array<ResultFormula, 8> kBridgeFormulas;

}  // namespace torvex
