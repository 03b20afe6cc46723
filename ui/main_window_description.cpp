// The stored description of the main window.
#include "main_window_description.h"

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

constexpr const char* kInputCaptions[10] = {
    "最低输入电压Umin(V)", "最高输入电压Umax(V)", "输出功率P(W)",  "工作频率f(kHz)",
    "电流密度Ip(A/mm2)",  "窗占系数Qw",          "磁振幅△B(T)", "最大占空比q",
    "磁芯截面积Ae(cm2)",  "效率预设η",
};

constexpr const char* kInputHints[10] = {
    "最低的交流输入电压。",
    "最高的交流输入电压。",
    "开关电源总的输出功率。",
    "开关电源的工作频率。",
    "电流密度为每平方mm导线流过的电流(单位A)。 ",
    "窗占系数是窗口填充系数，窗口填充系数定义为线圈铜占有的总面积与窗口面积之比。 ",
    "磁振幅是指(Bmax)--饱和限制的最大磁通密度(单位T)。 ",
    "最大占空比q。",
    "磁芯的截面积Ae。",
    "请你预先估计一个你的开关电源的η值。",
};

// The core-constant box keeps this hint whatever topology relabels it.
constexpr const char* kEdit15Hint =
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

const char* InputCaption(int pair) { return kInputCaptions[pair - 1]; }

const char* EditHint(int pair) {
  if (pair < kFirstResultPair) return kInputHints[pair - 1];
  return pair == 15 ? kEdit15Hint : nullptr;
}

}  // namespace torvex
