// The description of each topology: the one place that says what a topology is.
#include "topology.h"

#include "bridge.h"
#include "flyback.h"
#include "forward.h"

namespace torvex {
namespace {

using R = DesignResults;

// A result caption and the result it names, each written once; a panel lists them in its own
// order and decides whether the result is shown under it.
struct Caption {
  std::string_view text;
  ResultField names;
};

constexpr Caption kUdcMin{"最小直流电压(V)", &R::UdcMin};
constexpr Caption kUdcMax{"最大直流电压(V)", &R::UdcMax};
constexpr Caption kTonMax{"开关管最大导通时间t(us)", &R::TonMax};
constexpr Caption kPeriod{"周期T(us)", &R::Period};
constexpr Caption kForwardFluxPeak{"磁通峰值Bmax", &R::FluxPeak};
constexpr Caption kBridgeFluxPeak{"磁通过冲Bmax", &R::FluxPeak};
constexpr Caption kCoreConstant{"磁芯常数WS(cm4)", &R::CoreConstant};
constexpr Caption kWindowArea{"窗口面积S(cm2)", &R::WindowArea};
constexpr Caption kTurns{"初级匝数N(T)", &R::Turns};
constexpr Caption kAirGap{"磁芯气隙l(mm)", &R::AirGap};
constexpr Caption kInductance{"初级电感量L(uH)", &R::Inductance};
constexpr Caption kPeakCurrent{"峰值电流If(A)", &R::PeakCurrent};
constexpr Caption kRmsCurrent{"有效电流Irms(A)", &R::RmsCurrent};
constexpr Caption kWireDiameter{"初级线径d(mm)", &R::WireDiameter};
constexpr Caption kWireArea{"线截面积S(mm2)", &R::WireArea};
// No topology computes the primary resistance.
constexpr Caption kPrimaryResistance{"初级直流电阻R(ohm)", nullptr};

constexpr ResultSlot Shows(const Caption& caption) { return {caption.text, SlotKind::Result, caption.names}; }
constexpr ResultSlot BlankUnder(const Caption& caption) { return {caption.text, SlotKind::Blank, nullptr}; }
constexpr ResultSlot UntouchedUnder(const Caption& caption) { return {caption.text, SlotKind::Untouched, nullptr}; }
constexpr ResultSlot kHidden{};

constexpr PeakFluxSource Entered(double DesignInputs::*input) { return {input, nullptr}; }
constexpr PeakFluxSource Computed(ResultField result) { return {nullptr, result}; }

constexpr std::array<bool, kResultCount> ComputedColumns(const ResultSlots& slots) {
  std::array<bool, kResultCount> computes{};
  for (int column = 0; column < kResultCount; ++column) {
    for (const ResultSlot& slot : slots) {
      if (slot.kind == SlotKind::Result && slot.result == kResultColumns[column].field) computes[column] = true;
    }
  }
  return computes;
}

constexpr TopologyDescription Describe(Topology topology, std::string_view name, std::string_view caption,
                                       DesignResults (*results)(const DesignInputs&),
                                       std::span<const ResultFormula> formulas, const ResultSlots& slots,
                                       PeakFluxSource peakFlux) {
  return {topology, name, caption, results, formulas, slots, peakFlux, ComputedColumns(slots)};
}

}  // namespace

constexpr std::array<std::string_view, kSlotCount> kSlotHints{
    "", "", "", "", "磁心常數在磁芯规格表里都可找到，不同规格的磁芯，磁芯常数都不一样。 ",
};

constexpr std::array<TopologyDescription, kTopologyCount> kTopologies{{
    Describe(Topology::Flyback, "flyback", "反激", FlybackResults, kFlybackFormulas,
             {{
                 Shows(kUdcMin),
                 Shows(kUdcMax),
                 Shows(kTonMax),
                 Shows(kPeriod),
                 Shows(kCoreConstant),
                 Shows(kWindowArea),
                 Shows(kTurns),
                 Shows(kAirGap),
                 Shows(kInductance),
                 Shows(kPeakCurrent),
                 Shows(kRmsCurrent),
                 Shows(kWireDiameter),
                 Shows(kWireArea),
                 // The primary resistance is never computed; the box keeps its text.
                 UntouchedUnder(kPrimaryResistance),
             }},
             // A flyback core starts each cycle from zero flux, so the entered swing is its peak.
             Entered(&DesignInputs::DeltaB)),
    Describe(Topology::Forward, "forward", "正激", ForwardResults, kForwardFormulas,
             {{
                 Shows(kUdcMin),
                 Shows(kUdcMax),
                 Shows(kForwardFluxPeak),
                 Shows(kCoreConstant),
                 BlankUnder(kWindowArea),
                 Shows(kTurns),
                 Shows(kPeakCurrent),
                 Shows(kWireDiameter),
                 Shows(kWireArea),
                 Shows(kRmsCurrent),
                 BlankUnder(kPrimaryResistance),
                 kHidden,
                 kHidden,
                 kHidden,
             }},
             Computed(&R::FluxPeak)),
    Describe(Topology::Bridge, "bridge", "桥式", BridgeResults, kBridgeFormulas,
             {{
                 Shows(kUdcMin),
                 Shows(kUdcMax),
                 Shows(kBridgeFluxPeak),
                 Shows(kCoreConstant),
                 BlankUnder(kWindowArea),
                 Shows(kTurns),
                 Shows(kWireDiameter),
                 Shows(kWireArea),
                 Shows(kRmsCurrent),
                 BlankUnder(kPrimaryResistance),
                 kHidden,
                 kHidden,
                 kHidden,
                 kHidden,
             }},
             Computed(&R::FluxPeak)),
}};

// DescriptionOf and the selector rely on the table's order.
static_assert([] {
  for (std::size_t item = 0; item < kTopologies.size(); ++item) {
    if (static_cast<std::size_t>(kTopologies[item].topology) != item) return false;
  }
  return true;
}());

Topology TopologyFromItemIndex(int itemIndex) {
  return itemIndex == 0 || itemIndex == 1 ? kTopologies[itemIndex].topology : Topology::Bridge;
}

std::optional<Topology> TopologyFromName(std::string_view name) {
  for (std::size_t item = 0; item < kTopologies.size(); ++item) {
    if (name == kTopologies[item].name || (name.size() == 1 && name[0] == static_cast<char>('0' + item))) {
      return kTopologies[item].topology;
    }
  }
  return std::nullopt;
}

std::string AcceptedTopologyNames(std::string_view orWord) {
  std::string names;
  for (const TopologyDescription& topology : kTopologies) {
    names += topology.name;
    names += ", ";
  }
  for (std::size_t item = 0; item < kTopologies.size(); ++item) {
    names += static_cast<char>('0' + item);
    if (item + 2 < kTopologies.size()) {
      names += ", ";
    } else if (item + 2 == kTopologies.size()) {
      names += ' ';
      names += orWord;
      names += ' ';
    }
  }
  return names;
}

DesignResults CalcResults(Topology topology, const DesignInputs& inputs) {
  return DescriptionOf(topology).results(inputs);
}

}  // namespace torvex
