// One design from the command line: as the window shows it (text), or as one CSV record or
// JSON object.
#pragma once

#include <cstdio>

#include "design_inputs.h"
#include "run_settings.h"
#include "topology.h"

namespace torvex::cli {

// Text: "caption<TAB>text" for every captioned slot of the topology on out, each warning of the
// checks as "torvex-calc: warning: ..." on err; a complaint (with the option naming its box)
// or an error display text on err alone. CSV and JSON: everything on out, in the columns and
// object of a sweep, the topology and the ten inputs leading; nothing on err. Returns kExitOk,
// kExitComplaint or kExitError in every format.
int RunSingleDesign(Topology topology, const InputTexts& texts, const RunSettings& settings, std::FILE* out,
                    std::FILE* err);

}  // namespace torvex::cli
