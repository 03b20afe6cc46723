// The forward converter's transformer formulas.
#pragma once

#include <array>

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// Every named result of the design, all evaluated before this returns.
DesignResults ForwardResults(const DesignInputs& inputs);

// The formula of each result ForwardResults computes, as a report shows it.
extern const std::array<ResultFormula, 9> kForwardFormulas;

}  // namespace torvex
