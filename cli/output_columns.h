// The names torvex-calc writes after a design's own columns, which no input column may take.
#pragma once

#include <array>
#include <string_view>

namespace torvex::cli {

// status (ok, complaint or error), message (the complaint or the error), focus (Edit1..Edit10
// for a complaint); then the named results of kResultColumns; then, when checks are on,
// warnings.
inline constexpr std::array<std::string_view, 3> kOutcomeColumns{"status", "message", "focus"};
inline constexpr std::string_view kWarningsColumn = "warnings";

}  // namespace torvex::cli
