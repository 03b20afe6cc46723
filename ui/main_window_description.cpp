// The stored description of the main window.
#include "main_window_description.h"

#include "design_inputs.h"

namespace torvex {

namespace {

constexpr int kRowPitch = 56;
constexpr int kColumnX[2] = {16, 168};
constexpr int kInputsPerColumn = 5;
constexpr int kResultsPerColumn = 7;
// A label stands 24 pixels above its box.
constexpr int kLabelAboveEdit = 24;
constexpr int kFirstInputEditY = 56;
constexpr int kFirstResultEditY = 48;

// The core-constant box keeps this hint whatever topology relabels it.
constexpr std::string_view kEdit15Hint =
    "磁心常數在磁芯规格表里都可找到，不同规格的磁芯，磁芯常数都不一样。 ";

}  // namespace

QPoint EditPosition(int pair) {
  if (pair < kFirstResultPair) {
    const int index = pair - 1;
    return {kColumnX[index / kInputsPerColumn], kFirstInputEditY + kRowPitch * (index % kInputsPerColumn)};
  }
  const int index = pair - kFirstResultPair;
  return {kColumnX[index / kResultsPerColumn], kFirstResultEditY + kRowPitch * (index % kResultsPerColumn)};
}

QPoint LabelPosition(int pair) { return EditPosition(pair) - QPoint(0, kLabelAboveEdit); }

std::string_view EditHint(int pair) {
  if (pair < kFirstResultPair) return kInputs[pair - 1].hint;
  return pair == 15 ? kEdit15Hint : std::string_view();
}

}  // namespace torvex
