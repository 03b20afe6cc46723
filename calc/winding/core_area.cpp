// A core's Ae as the design's core-area input.
#include "core_area.h"

#include "design_inputs.h"
#include "number_text.h"

namespace torvex::winding {

int CoreAreaInput() {
  static const int input = [] {
    for (int i = 0; i < kInputCount; ++i) {
      if (kInputs[i].field == &DesignInputs::CoreArea) return i;
    }
    return -1;  // unreachable: the table has every field
  }();
  return input;
}

std::string CoreAreaText(const CoreParameters& core, char decimalMark) {
  constexpr double kMm2PerCm2 = 100;
  return FormatNumber(core.EffectiveArea / kMm2PerCm2, decimalMark);
}

}  // namespace torvex::winding
