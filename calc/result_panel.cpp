#include "result_panel.h"

#include <algorithm>

namespace torvex {
namespace {

constexpr ResultCaptions kFlybackCaptions{
    "最小直流电压(V)", "最大直流电压(V)", "开关管最大导通时间t(us)", "周期T(us)",
    "磁芯常数WS(cm4)", "窗口面积S(cm2)",  "初级匝数N(T)",           "磁芯气隙l(mm)",
    "初级电感量L(uH)", "峰值电流If(A)",   "有效电流Irms(A)",        "初级线径d(mm)",
    "线截面积S(mm2)",  "初级直流电阻R(ohm)",
};

constexpr ResultCaptions kForwardCaptions{
    "最小直流电压(V)", "最大直流电压(V)", "磁通峰值Bmax",    "磁芯常数WS(cm4)",
    "窗口面积S(cm2)",  "初级匝数N(T)",    "峰值电流If(A)",   "初级线径d(mm)",
    "线截面积S(mm2)",  "有效电流Irms(A)", "初级直流电阻R(ohm)", "", "", "",
};

constexpr ResultCaptions kBridgeCaptions{
    "最小直流电压(V)", "最大直流电压(V)", "磁通过冲Bmax",   "磁芯常数WS(cm4)",
    "窗口面积S(cm2)",  "初级匝数N(T)",    "初级线径d(mm)",  "线截面积S(mm2)",
    "有效电流Irms(A)", "初级直流电阻R(ohm)", "", "", "", "",
};

}  // namespace

const ResultCaptions& ResultCaptionsOf(Topology topology) {
  switch (topology) {
    case Topology::Flyback: return kFlybackCaptions;
    case Topology::Forward: return kForwardCaptions;
    case Topology::Bridge: break;
  }
  return kBridgeCaptions;
}

// A box is shown exactly where its caption is not empty; the empty ones come last.
int ShownSlotCount(Topology topology) {
  const ResultCaptions& captions = ResultCaptionsOf(topology);
  return static_cast<int>(std::count_if(captions.begin(), captions.end(),
                                        [](std::string_view caption) { return !caption.empty(); }));
}

}  // namespace torvex
