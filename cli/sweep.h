// The CSV sweep: every row of the input calculated and written out as it arrives.
#pragma once

#include <cstdio>
#include <string>

#include "run_settings.h"

namespace torvex::cli {

// Reads csvFile ("-" for standard input) and writes a header and one record per row to out,
// as CSV or JSON Lines (settings.format); returns the exit status. Only a bad header, an
// unreadable input or a failed write end the sweep early.
int RunSweep(const std::string& csvFile, const RunSettings& settings, std::FILE* out, std::FILE* err);

}  // namespace torvex::cli
