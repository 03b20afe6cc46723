// Validation of the ten inputs, in box order, stopping at the first bad one.
#include "design_inputs.h"

#include "checked_math.h"
#include "number_text.h"

namespace torvex {
namespace {

struct InputRule {
  double DesignInputs::*field;
  double upperBound;  // accepted: 0 < x <= upperBound
  const char* emptyComplaint;
  const char* rejectedComplaint;
};

// The bounds are exact doubles, so the range tests compare exactly.
constexpr InputRule kInputRules[kInputCount] = {
    {&DesignInputs::UinMin, 5000, "你还没有输入最低输入电压",
     "你输入的最低输入电压有误,请重新输入:最低输入电压"},
    {&DesignInputs::UinMax, 5000, "你还没有输入最高输入电压",
     "你输入的最高输入电压有误,请重新输入:最高输入电压"},
    {&DesignInputs::Pout, 10000, "你还没有输入开关电源的输出功率", "你输入的开关电源的输出功率有误,请重新输入"},
    {&DesignInputs::FreqKHz, 2500, "你还没有输入开关电源的工作频率", "你输入的开关电源的工作频率有误,请重新输入"},
    {&DesignInputs::CurrentDensity, 50, "你还没有输入导线的电流密度", "你输入的导线的电流密度有误,请重新输入"},
    {&DesignInputs::FillFactor, 1, "你还没有输入窗占系数", "你输入的窗占系数有误,请重新输入"},
    {&DesignInputs::DeltaB, 10, "你还没有输入磁振幅", "你输入的磁振幅有误,请重新输入"},
    {&DesignInputs::DutyMax, 0.5, "你还没有输入最大占空比", "你输入的最大占空比有误,请重新输入"},
    {&DesignInputs::CoreArea, 100, "你还没有输入磁芯截面积", "你输入的磁芯截面积有误,请重新输入"},
    {&DesignInputs::Efficiency, 1, "你还没有预设开关电源的工作效率", "你预设开关电源的工作效率有误,请重新输入"},
};

constexpr int kUinMaxBox = 2;
constexpr const char* kVoltagesSwapped = "数据输入有误,最低输入电压大于了最高输入电压,请重新输入";

}  // namespace

std::variant<DesignInputs, InputComplaint> ReadDesignInputs(const InputTexts& texts, char decimalMark) {
  DesignInputs inputs;
  for (int index = 0; index < kInputCount; ++index) {
    const InputRule& rule = kInputRules[index];
    const int box = index + 1;
    if (texts[index].empty()) return InputComplaint{rule.emptyComplaint, box};
    // A text of blanks is not empty: it goes to the conversion and is rejected there.
    const double value = Store(Extended::Exactly(ParseNumber(texts[index], decimalMark)));
    if (!(value > 0) || value > rule.upperBound) return InputComplaint{rule.rejectedComplaint, box};
    inputs.*rule.field = value;
    if (box == kUinMaxBox && inputs.UinMin > inputs.UinMax) return InputComplaint{kVoltagesSwapped, 1};
  }
  return inputs;
}

}  // namespace torvex
