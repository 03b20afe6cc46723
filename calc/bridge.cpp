// Bridge transformer. No peak current is computed; the efficiency enters the rms current only.
#include "bridge.h"

#include "checked_math.h"

namespace torvex {

// The formulas below as a report writes them; see kFlybackFormulas.
constexpr std::array<ResultFormula, 8> kBridgeFormulas{{
    {&DesignResults::UdcMin, "{UinMin} × 1.2"},
    {&DesignResults::UdcMax, "{UinMax} × 1.35"},
    {&DesignResults::FluxPeak, "{UdcMax} × {DeltaB} ÷ {UdcMin}"},
    {&DesignResults::RmsCurrent, "{Pout} ÷ (√(2 × {DutyMax}) × {UdcMin}) ÷ {Efficiency}"},
    {&DesignResults::CoreConstant,
     "√(2 × {DutyMax}) × 0.05 × {Pout} ÷ ({FreqKHz} × {DeltaB} × {CurrentDensity} × {FillFactor})"},
    {&DesignResults::Turns, "5 × {UdcMin} × {DutyMax} ÷ ({FreqKHz} × {DeltaB} × {CoreArea})"},
    {&DesignResults::WireArea, "{RmsCurrent} ÷ {CurrentDensity}"},
    {&DesignResults::WireDiameter, "√(4 × {WireArea} ÷ 3.1416)"},
}};

DesignResults BridgeResults(const DesignInputs& in) {
  DesignResults r;
  r.UdcMin = Store(Extended(in.UinMin) * 1.2);
  r.UdcMax = Store(Extended(in.UinMax) * 1.35);
  r.FluxPeak = Store(Extended(r.UdcMax) * in.DeltaB / r.UdcMin);
  const double twiceDuty = Store(Extended(2) * in.DutyMax);  // exact: a power of two
  r.RmsCurrent = Store(Extended(in.Pout) / (Sqrt(twiceDuty) * r.UdcMin) / in.Efficiency);
  r.CoreConstant = Store(Sqrt(twiceDuty) * (Extended(0.05) * in.Pout) /
                         (Extended(in.FreqKHz) * in.DeltaB * in.CurrentDensity * in.FillFactor));
  r.Turns = Store(Extended(5) * r.UdcMin * in.DutyMax / (Extended(in.FreqKHz) * in.DeltaB * in.CoreArea));
  r.WireArea = Store(Extended(r.RmsCurrent) / in.CurrentDensity);
  r.WireDiameter = Store(Sqrt(Store(Extended(4) * r.WireArea * kOneOverPi)));
  return r;
}

}  // namespace torvex
