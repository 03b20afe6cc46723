// The flyback converter's transformer formulas.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// Every named result of the design, all evaluated before this returns.
DesignResults FlybackResults(const DesignInputs& inputs);

}  // namespace torvex
