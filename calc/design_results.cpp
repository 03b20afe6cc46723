#include "design_results.h"

#include <algorithm>

namespace torvex {

SlotOutputs ArrangeSlots(const SlotLayout& layout, const DesignResults& results) {
  SlotOutputs outputs;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const SlotContent& content = layout[slot];
    outputs[slot] = {content.kind, content.kind == SlotKind::Value ? results.*content.result : 0.0};
  }
  return outputs;
}

bool LayoutShows(const SlotLayout& layout, ResultField result) {
  return std::any_of(layout.begin(), layout.end(), [result](const SlotContent& content) {
    return content.kind == SlotKind::Value && content.result == result;
  });
}

}  // namespace torvex
