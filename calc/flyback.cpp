// Flyback transformer. The peak current is taken from the AC minimum voltage as entered, and
// the efficiency enters nothing.
#include "flyback.h"

#include "checked_math.h"

namespace torvex {

// The formulas below as a report writes them with the user's numbers. The evaluation keeps its
// own grouping for precision; a test evaluates each row with the shown numbers and compares it
// with the result, so the two cannot part.
constexpr std::array<ResultFormula, 13> kFlybackFormulas{{
    {&DesignResults::UdcMin, "{UinMin} × 1.15"},
    {&DesignResults::UdcMax, "{UinMax} × 1.35"},
    {&DesignResults::PeakCurrent, "2.2 × {Pout} ÷ ({UinMin} × {DutyMax})"},
    {&DesignResults::RmsCurrent, "√{DutyMax} × 0.7 × {PeakCurrent}"},
    {&DesignResults::TonMax, "1000 × {DutyMax} ÷ {FreqKHz}"},
    {&DesignResults::Period, "1000 ÷ {FreqKHz}"},
    {&DesignResults::CoreConstant, "0.16 × {Pout} ÷ ({FreqKHz} × {DeltaB} × {CurrentDensity} × {FillFactor})"},
    {&DesignResults::WindowArea, "1.5 × {CoreConstant} ÷ {CoreArea}"},
    {&DesignResults::Turns, "{UdcMin} × {TonMax} ÷ (100 × {DeltaB} × {CoreArea})"},
    {&DesignResults::AirGap, "0.0012556 × {Turns} × {PeakCurrent} ÷ {DeltaB}"},
    {&DesignResults::Inductance, "{UdcMin} × {TonMax} ÷ {PeakCurrent}"},
    {&DesignResults::WireArea, "0.4 × {PeakCurrent} ÷ {CurrentDensity}"},
    {&DesignResults::WireDiameter, "√(4 × {WireArea} ÷ 3.1416)"},
}};

DesignResults FlybackResults(const DesignInputs& in) {
  DesignResults r;
  r.UdcMin = Store(Extended(in.UinMin) * 1.15);
  r.UdcMax = Store(Extended(in.UinMax) * 1.35);
  r.PeakCurrent = Store(Extended(2.2) * in.Pout / (Extended(in.UinMin) * in.DutyMax));
  r.RmsCurrent = Store(Sqrt(in.DutyMax) * (Extended(0.7) * r.PeakCurrent));
  r.TonMax = Store(Extended(1000) * in.DutyMax / in.FreqKHz);
  r.Period = Store(Extended(1000) / in.FreqKHz);
  r.CoreConstant = Store(Extended(0.16) * in.Pout /
                         (Extended(in.FreqKHz) * in.DeltaB * in.CurrentDensity * in.FillFactor));
  r.WindowArea = Store(Extended(1.5) * r.CoreConstant / in.CoreArea);
  r.Turns = Store(Extended(r.UdcMin) * r.TonMax / (Extended(100) * in.DeltaB * in.CoreArea));
  // 0.0012556, not 4 pi / 10000: the air-gap factor is the design's own constant.
  r.AirGap = Store(Extended(0.0012556) * r.Turns * r.PeakCurrent / in.DeltaB);
  r.Inductance = Store(Extended(r.UdcMin) * r.TonMax / r.PeakCurrent);
  r.WireArea = Store(Extended(0.4) * r.PeakCurrent / in.CurrentDensity);
  r.WireDiameter = Store(Sqrt(Store(Extended(4) * r.WireArea * kOneOverPi)));
  return r;
}

}  // namespace torvex
