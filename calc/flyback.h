// The flyback converter's transformer formulas.
#pragma once

#include <array>

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// Every named result of the design, all evaluated before this returns.
DesignResults FlybackResults(const DesignInputs& inputs);

// The formula of each result FlybackResults computes, as a report shows it.
extern const std::array<ResultFormula, 13> kFlybackFormulas;

}  // namespace torvex
