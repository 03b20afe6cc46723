// The options that carry the ten input texts, in box order: index 0 fills Edit1.
#pragma once

#include <array>
#include <string_view>

#include "design_inputs.h"

namespace torvex::cli {

inline constexpr std::array<std::string_view, kInputCount> kInputOptions{
    "--uin-min",     "--uin-max",  "--pout",     "--freq-khz",  "--current-density",
    "--fill-factor", "--delta-b",  "--duty-max", "--core-area", "--efficiency",
};

// The option that fills box 1..10.
constexpr std::string_view InputOptionOfBox(int box) { return kInputOptions[box - 1]; }

}  // namespace torvex::cli
