// The CSV sweep: every row of the input calculated and written out as it arrives.
#pragma once

#include <cstdio>
#include <string>

namespace torvex::cli {

// Reads csvFile ("-" for standard input) and writes the result rows to out; returns the exit
// status. Only a bad header, an unreadable input or a failed write end the sweep early.
int RunSweep(const std::string& csvFile, char decimalMark, std::FILE* out, std::FILE* err);

}  // namespace torvex::cli
