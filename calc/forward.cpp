// Forward transformer.
#include "forward.h"

#include "checked_math.h"

namespace torvex {

// The formulas below as a report writes them; see kFlybackFormulas.
constexpr std::array<ResultFormula, 9> kForwardFormulas{{
    {&DesignResults::UdcMin, "{UinMin} × 1.2"},
    {&DesignResults::UdcMax, "{UinMax} × 1.35"},
    {&DesignResults::FluxPeak, "{UdcMax} × {DeltaB} ÷ {UdcMin}"},
    {&DesignResults::PeakCurrent, "1.1 × {Pout} ÷ ({UdcMin} × {DutyMax} × {Efficiency})"},
    {&DesignResults::RmsCurrent, "√{DutyMax} × {PeakCurrent}"},
    {&DesignResults::CoreConstant,
     "√{DutyMax} × 0.2 × {Pout} ÷ ({FreqKHz} × {DeltaB} × {CurrentDensity} × {FillFactor} × {Efficiency})"},
    {&DesignResults::Turns, "10 × {UdcMin} × {DutyMax} ÷ ({FreqKHz} × {DeltaB} × {CoreArea})"},
    {&DesignResults::WireArea, "√{DutyMax} × {PeakCurrent} ÷ {CurrentDensity}"},
    {&DesignResults::WireDiameter, "√(4 × {WireArea} ÷ 3.1416)"},
}};

DesignResults ForwardResults(const DesignInputs& in) {
  DesignResults r;
  r.UdcMin = Store(Extended(in.UinMin) * 1.2);
  r.UdcMax = Store(Extended(in.UinMax) * 1.35);
  r.FluxPeak = Store(Extended(r.UdcMax) * in.DeltaB / r.UdcMin);
  r.PeakCurrent = Store(Extended(1.1) * in.Pout / (Extended(r.UdcMin) * in.DutyMax * in.Efficiency));
  r.RmsCurrent = Store(Sqrt(in.DutyMax) * r.PeakCurrent);
  r.CoreConstant = Store(Sqrt(in.DutyMax) * (Extended(0.2) * in.Pout) /
                         (Extended(in.FreqKHz) * in.DeltaB * in.CurrentDensity * in.FillFactor *
                          in.Efficiency));
  r.Turns = Store(Extended(10) * r.UdcMin * in.DutyMax / (Extended(in.FreqKHz) * in.DeltaB * in.CoreArea));
  // Formed afresh from the peak current, not from the rounded rms current.
  r.WireArea = Store(Sqrt(in.DutyMax) * r.PeakCurrent / in.CurrentDensity);
  r.WireDiameter = Store(Sqrt(Store(Extended(4) * r.WireArea * kOneOverPi)));
  return r;
}

}  // namespace torvex
