// What the result panel shows for each topology: the captions of Label11..Label24 and how many
// of Edit11..Edit24 are visible.
#pragma once

#include <array>
#include <string_view>

#include "slots.h"
#include "topology.h"

namespace torvex {

using ResultCaptions = std::array<std::string_view, kSlotCount>;

// Slot 1 first; an empty caption stands over a hidden box.
const ResultCaptions& ResultCaptionsOf(Topology topology);

// Edit11 up to Edit(10 + count) are shown, the rest hidden: 14, 11 or 10.
int ShownSlotCount(Topology topology);

}  // namespace torvex
