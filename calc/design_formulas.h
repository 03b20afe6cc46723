// The formulas of a calculated design as a report shows them: each result of the topology with
// its formula in symbols and in the user's numbers.
#pragma once

#include <vector>

#include "design_inputs.h"
#include "design_results.h"
#include "shown_formula.h"
#include "topology.h"

namespace torvex {

// The ten inputs and fourteen results as terms of a formula template: the placeholder is the
// name in kInputs (column) or kResultColumns, the symbol the one engineers read ("ΔB", "Ton"),
// the value the stored double. Templates of later layers (the build-out) name them too.
std::vector<FormulaTerm> DesignTerms(const DesignInputs& inputs, const DesignResults& results);

// One ShownFormula per result the topology shows, in the order of its result slots: caption is
// the slot's caption in the window, symbolic and numeric as ExpandFormula writes them with
// decimalMark (the user's numbers and the formulas' constants both with that mark), result
// exactly the text the slot shows (SlotTextsOf), unit the result's unit in kResultColumns.
// Blank, untouched and hidden slots have no formula.
std::vector<ShownFormula> ShownFormulas(Topology topology, const DesignInputs& inputs, const DesignResults& results,
                                        char decimalMark);

}  // namespace torvex
