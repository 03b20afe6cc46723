// `torvex --design FILE --report OUT.pdf`: the report of a design file written without a window
// and without a display.
#pragma once

#include <string>

namespace torvex {

// Writes the report and returns the exit status: 0; 65 for a file that holds no reportable
// design; 73 when the report cannot be written. Messages go to standard error, one line each.
int RunReportCommand(int& argc, char** argv, const std::string& designPath, const std::string& reportPath);

}  // namespace torvex
