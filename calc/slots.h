// The fourteen result slots (Edit11..Edit24) and what a topology puts into each.
#pragma once

#include <array>

namespace torvex {

inline constexpr int kSlotCount = 14;

enum class SlotKind {
  Value,      // the slot shows FormatNumber of the value
  Blank,      // the slot is emptied
  Untouched,  // the slot keeps whatever it showed
};

struct SlotOutput {
  SlotKind kind = SlotKind::Blank;
  double value = 0;  // meaningful for SlotKind::Value only
};

using SlotOutputs = std::array<SlotOutput, kSlotCount>;

}  // namespace torvex
