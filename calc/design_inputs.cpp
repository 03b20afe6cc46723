// The table of the ten inputs and their validation, in box order, stopping at the first bad one.
#include "design_inputs.h"

#include <cfloat>

#include "checked_math.h"
#include "errors.h"
#include "number_text.h"

namespace torvex {

// The bounds are exact doubles, so the range tests compare exactly.
constexpr std::array<InputDescription, kInputCount> kInputs{{
    {&DesignInputs::UinMin, "UinMin", "uin-min", "V", "minimum AC input voltage", "最低输入电压Umin(V)",
     "最低的交流输入电压。", 5000, "你还没有输入最低输入电压",
     "你输入的最低输入电压有误,请重新输入:最低输入电压", "UinMin"},
    {&DesignInputs::UinMax, "UinMax", "uin-max", "V", "maximum AC input voltage", "最高输入电压Umax(V)",
     "最高的交流输入电压。", 5000, "你还没有输入最高输入电压",
     "你输入的最高输入电压有误,请重新输入:最高输入电压", "UinMax"},
    {&DesignInputs::Pout, "Pout", "pout", "W", "output power", "输出功率P(W)", "开关电源总的输出功率。", 10000,
     "你还没有输入开关电源的输出功率", "你输入的开关电源的输出功率有误,请重新输入", "Po"},
    {&DesignInputs::FreqKHz, "FreqKHz", "freq-khz", "kHz", "switching frequency", "工作频率f(kHz)",
     "开关电源的工作频率。", 2500, "你还没有输入开关电源的工作频率", "你输入的开关电源的工作频率有误,请重新输入", "f"},
    {&DesignInputs::CurrentDensity, "CurrentDensity", "current-density", "A/mm2",
     "current density of the winding wire", "电流密度Ip(A/mm2)", "电流密度为每平方mm导线流过的电流(单位A)。 ",
     50, "你还没有输入导线的电流密度", "你输入的导线的电流密度有误,请重新输入", "J"},
    {&DesignInputs::FillFactor, "FillFactor", "fill-factor", "", "window fill factor", "窗占系数Qw",
     "窗占系数是窗口填充系数，窗口填充系数定义为线圈铜占有的总面积与窗口面积之比。 ", 1,
     "你还没有输入窗占系数", "你输入的窗占系数有误,请重新输入", "Ku"},
    {&DesignInputs::DeltaB, "DeltaB", "delta-b", "T", "flux swing", "磁振幅△B(T)",
     "磁振幅是指(Bmax)--饱和限制的最大磁通密度(单位T)。 ", 10, "你还没有输入磁振幅", "你输入的磁振幅有误,请重新输入", "ΔB"},
    {&DesignInputs::DutyMax, "DutyMax", "duty-max", "", "maximum duty cycle", "最大占空比q", "最大占空比q。", 0.5,
     "你还没有输入最大占空比", "你输入的最大占空比有误,请重新输入", "Dmax"},
    {&DesignInputs::CoreArea, "CoreArea", "core-area", "cm2", "core cross-section", "磁芯截面积Ae(cm2)",
     "磁芯的截面积Ae。", 100, "你还没有输入磁芯截面积", "你输入的磁芯截面积有误,请重新输入", "Ae"},
    {&DesignInputs::Efficiency, "Efficiency", "efficiency", "", "expected efficiency", "效率预设η",
     "请你预先估计一个你的开关电源的η值。", 1, "你还没有预设开关电源的工作效率",
     "你预设开关电源的工作效率有误,请重新输入", "η"},
}};

namespace {

constexpr int kUinMaxBox = 2;
constexpr std::string_view kVoltagesSwapped = "数据输入有误,最低输入电压大于了最高输入电压,请重新输入";

}  // namespace

std::variant<DesignInputs, InputComplaint> ReadDesignInputs(const InputTexts& texts, char decimalMark) {
  DesignInputs inputs;
  for (int index = 0; index < kInputCount; ++index) {
    const InputDescription& input = kInputs[index];
    const int box = index + 1;
    if (texts[index].empty()) return InputComplaint{std::string(input.emptyComplaint), box};
    // A text of blanks is not empty: it goes to the conversion and is rejected there.
    const double value = Store(Extended::Exactly(ParseNumber(texts[index], decimalMark)));
    if (!(value > 0) || value > input.upperBound) return InputComplaint{std::string(input.rejectedComplaint), box};
    inputs.*input.field = value;
    if (box == kUinMaxBox && inputs.UinMin > inputs.UinMax) return InputComplaint{std::string(kVoltagesSwapped), 1};
  }
  return inputs;
}

int FirstBoxWithoutANumber(const InputTexts& texts, char decimalMark) {
  for (int input = 0; input < kInputCount; ++input) {
    if (texts[input].empty()) continue;
    try {
      const long double value = ParseNumber(texts[input], decimalMark);
      if (!(value <= DBL_MAX && value >= -DBL_MAX)) return input + 1;
    } catch (const EConvertError&) {
      return input + 1;
    }
  }
  return 0;
}

}  // namespace torvex
