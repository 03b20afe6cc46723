// The worked example of each topology, the one table that the calculation, command-line and
// window tests all read: the ten texts typed into Edit1..Edit10, the captions of the result
// panel, and the fourteen texts the result slots show afterwards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "topology.h"

namespace torvex::examples {

struct WorkedExample {
  Topology topology;
  std::array<std::string_view, 10> inputs;            // Edit1 first
  std::array<std::string_view, 14> captions;          // Label11 first; empty over a hidden box
  std::array<std::optional<std::string_view>, 14> results;  // Edit11 first; nullopt: left untouched
};

inline constexpr WorkedExample kFlyback{
    Topology::Flyback,
    {"85", "265", "50", "100", "4", "0.4", "0.2", "0.45", "0.5", "0.8"},
    {"最小直流电压(V)", "最大直流电压(V)", "开关管最大导通时间t(us)", "周期T(us)", "磁芯常数WS(cm4)",
     "窗口面积S(cm2)", "初级匝数N(T)", "磁芯气隙l(mm)", "初级电感量L(uH)", "峰值电流If(A)", "有效电流Irms(A)",
     "初级线径d(mm)", "线截面积S(mm2)", "初级直流电阻R(ohm)"},
    {"97.75", "357.75", "4.5", "10", "0.25", "0.75", "43.9875", "0.794167", "152.956534090909",
     "2.87581699346405", "1.35040968052928", "0.605111176321929", "0.287581699346405", std::nullopt},
};

inline constexpr WorkedExample kForward{
    Topology::Forward,
    {"85", "265", "100", "100", "4", "0.4", "0.2", "0.45", "0.8", "0.85"},
    {"最小直流电压(V)", "最大直流电压(V)", "磁通峰值Bmax", "磁芯常数WS(cm4)", "窗口面积S(cm2)", "初级匝数N(T)",
     "峰值电流If(A)", "初级线径d(mm)", "线截面积S(mm2)", "有效电流Irms(A)", "初级直流电阻R(ohm)", "", "", ""},
    {"102", "357.75", "0.701470588235294", "0.493250289154365", "", "28.6875", "2.81942842496476",
     "0.775904411779015", "0.472832521193727", "1.89133008477491", "", "", "", ""},
};

inline constexpr WorkedExample kBridge{
    Topology::Bridge,
    {"85", "265", "100", "100", "4", "0.4", "0.2", "0.45", "0.8", "0.85"},
    {"最小直流电压(V)", "最大直流电压(V)", "磁通过冲Bmax", "磁芯常数WS(cm4)", "窗口面积S(cm2)", "初级匝数N(T)",
     "初级线径d(mm)", "线截面积S(mm2)", "有效电流Irms(A)", "初级直流电阻R(ohm)", "", "", "", ""},
    {"102", "357.75", "0.701470588235294", "0.148231765320393", "", "14.34375", "0.622091661014159",
     "0.303948256456015", "1.21579302582406", "", "", "", "", ""},
};

// In selector order.
inline constexpr std::array<WorkedExample, 3> kWorkedExamples{kFlyback, kForward, kBridge};

// The same text with a decimal comma: the examples hold no other commas or points.
inline std::string WithDecimalComma(std::string_view text) {
  std::string comma(text);
  for (char& c : comma) {
    if (c == '.') c = ',';
  }
  return comma;
}

}  // namespace torvex::examples
