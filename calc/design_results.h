// The named results of the three topologies, one record of doubles, and the table of them.
#pragma once

#include <array>
#include <string_view>

namespace torvex {

// Each topology fills the results it defines and leaves the others at zero.
struct DesignResults {
  double UdcMin = 0;
  double UdcMax = 0;
  double FluxPeak = 0;
  double TonMax = 0;
  double Period = 0;
  double CoreConstant = 0;
  double WindowArea = 0;
  double Turns = 0;
  double AirGap = 0;
  double Inductance = 0;
  double PeakCurrent = 0;
  double RmsCurrent = 0;
  double WireArea = 0;
  double WireDiameter = 0;
};

using ResultField = double DesignResults::*;

// A result and the formula that computes it, as a template for ExpandFormula (shown_formula.h)
// whose placeholders are the names of the inputs (kInputs) and results (kResultColumns).
struct ResultFormula {
  ResultField result;
  std::string_view expression;
};

struct ResultColumn {
  std::string_view name;  // as reports and CSV headers name it
  std::string_view unit;
  ResultField field;
  std::string_view symbol;  // its letter in formulas: "Ipk", "lg"
};

inline constexpr int kResultCount = 14;

// Every named result, in the order reports list them.
inline constexpr std::array<ResultColumn, kResultCount> kResultColumns{{
    {"UdcMin", "V", &DesignResults::UdcMin, "UdcMin"},
    {"UdcMax", "V", &DesignResults::UdcMax, "UdcMax"},
    {"FluxPeak", "T", &DesignResults::FluxPeak, "Bmax"},
    {"TonMax", "us", &DesignResults::TonMax, "Ton"},
    {"Period", "us", &DesignResults::Period, "T"},
    {"CoreConstant", "cm4", &DesignResults::CoreConstant, "WS"},
    {"WindowArea", "cm2", &DesignResults::WindowArea, "Aw"},
    {"Turns", "turns", &DesignResults::Turns, "N"},
    {"AirGap", "mm", &DesignResults::AirGap, "lg"},
    {"Inductance", "uH", &DesignResults::Inductance, "L"},
    {"PeakCurrent", "A", &DesignResults::PeakCurrent, "Ipk"},
    {"RmsCurrent", "A", &DesignResults::RmsCurrent, "Irms"},
    {"WireArea", "mm2", &DesignResults::WireArea, "Scu"},
    {"WireDiameter", "mm", &DesignResults::WireDiameter, "d"},
}};

}  // namespace torvex
