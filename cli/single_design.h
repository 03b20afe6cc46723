// One design from the command line, reported as the window would show it.
#pragma once

#include <cstdio>

#include "design_inputs.h"
#include "topology.h"

namespace torvex::cli {

// Writes "caption<TAB>text" for every captioned slot of the topology to out and returns
// kExitOk; a complaint (with the option naming its box) or an error display text goes to
// err with kExitComplaint or kExitError.
int RunSingleDesign(Topology topology, const InputTexts& texts, char decimalMark, std::FILE* out,
                    std::FILE* err);

}  // namespace torvex::cli
