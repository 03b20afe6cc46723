// A number typed in a box or an option, as the build-out takes it: a double.
#pragma once

#include <optional>
#include <string_view>

namespace torvex {

// The text read as ParseNumber reads it with decimalMark and narrowed to double; nullopt for a
// text that is no number or whose value lies beyond double's range.
std::optional<double> FiniteNumber(std::string_view text, char decimalMark);

}  // namespace torvex
