// The program's own options besides --help and --version: opening the build sheet, a design
// file, and writing a design's report without a window. Qt's options pass through untouched.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace torvex {

struct StartOptions {
  bool buildSheet = false;            // --build-sheet: open the build sheet at start
  std::optional<std::string> design;  // --design FILE: open the file in the build sheet
  std::optional<std::string> report;  // --report OUT.pdf: with --design, write its report and exit
};

// The options, or a usage message (one line, no program name) for a value missing, an option
// given twice, or --report without --design.
std::variant<StartOptions, std::string> ReadStartOptions(std::span<const char* const> args);

}  // namespace torvex
