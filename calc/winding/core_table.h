// The rows of cores.tsv as the build compiles them in: letters and bobbin figures as the data
// file has them, before any effective parameter is worked out.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace torvex::winding {

struct CoreTableRow {
  std::string_view name;
  std::string_view family;
  std::string_view alias;
  std::string_view maker;
  std::array<double, 8> letters;  // mm, in the order of ShapeLetters(family)
  int letterCount;
  double windingArea;     // mm² of the bobbin, 0 where the core has none listed
  double meanTurnLength;  // mm of the bobbin, 0 where the core has none listed
  std::string_view windingSource;
  std::string_view source;
};

// Defined in the source the build generates from cores.tsv (tsv_to_cpp.cmake).
std::span<const CoreTableRow> CoreTableRows();

}  // namespace torvex::winding
