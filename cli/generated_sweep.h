// The generated sweep: every combination of the --sweep values, calculated and written one
// design at a time, in memory that does not grow with the number of designs.
#pragma once

#include <cstdio>
#include <span>

#include "design_inputs.h"
#include "run_settings.h"
#include "sweep_axis.h"
#include "topology.h"

namespace torvex::cli {

// The designs run through the axes like an odometer, the last axis fastest. Each takes the
// swept texts and, for everything not swept, topology and texts. Written as CSV (the swept
// columns by their CSV names, then the columns of a CSV sweep) or JSON Lines; returns kExitOk,
// or stops at the first failed write and leaves that for the caller's flush to report.
int RunGeneratedSweep(std::span<const SweepAxis> axes, Topology topology, const InputTexts& texts,
                      const RunSettings& settings, std::FILE* out);

}  // namespace torvex::cli
