// The description of each topology: the one place that says what a topology is.
#include "topology.h"

#include "bridge.h"
#include "flyback.h"
#include "forward.h"

namespace torvex {
namespace {

constexpr ResultSlot Shows(std::string_view caption, ResultField result) {
  return {caption, SlotKind::Result, result};
}
constexpr ResultSlot BlankUnder(std::string_view caption) { return {caption, SlotKind::Blank, nullptr}; }
constexpr ResultSlot UntouchedUnder(std::string_view caption) { return {caption, SlotKind::Untouched, nullptr}; }
constexpr ResultSlot kHidden{};

constexpr std::array<bool, kResultCount> ComputedColumns(const ResultSlots& slots) {
  std::array<bool, kResultCount> computes{};
  for (int column = 0; column < kResultCount; ++column) {
    for (const ResultSlot& slot : slots) {
      if (slot.kind == SlotKind::Result && slot.result == kResultColumns[column].field) computes[column] = true;
    }
  }
  return computes;
}

constexpr TopologyDescription Describe(Topology topology, std::string_view name,
                                       DesignResults (*results)(const DesignInputs&), const ResultSlots& slots) {
  return {topology, name, results, slots, ComputedColumns(slots)};
}

using R = DesignResults;

}  // namespace

constexpr std::array<TopologyDescription, kTopologyCount> kTopologies{{
    Describe(Topology::Flyback, "flyback", FlybackResults,
             {{
                 Shows("最小直流电压(V)", &R::UdcMin),
                 Shows("最大直流电压(V)", &R::UdcMax),
                 Shows("开关管最大导通时间t(us)", &R::TonMax),
                 Shows("周期T(us)", &R::Period),
                 Shows("磁芯常数WS(cm4)", &R::CoreConstant),
                 Shows("窗口面积S(cm2)", &R::WindowArea),
                 Shows("初级匝数N(T)", &R::Turns),
                 Shows("磁芯气隙l(mm)", &R::AirGap),
                 Shows("初级电感量L(uH)", &R::Inductance),
                 Shows("峰值电流If(A)", &R::PeakCurrent),
                 Shows("有效电流Irms(A)", &R::RmsCurrent),
                 Shows("初级线径d(mm)", &R::WireDiameter),
                 Shows("线截面积S(mm2)", &R::WireArea),
                 // The primary resistance is never computed; the box keeps its text.
                 UntouchedUnder("初级直流电阻R(ohm)"),
             }}),
    Describe(Topology::Forward, "forward", ForwardResults,
             {{
                 Shows("最小直流电压(V)", &R::UdcMin),
                 Shows("最大直流电压(V)", &R::UdcMax),
                 Shows("磁通峰值Bmax", &R::FluxPeak),
                 Shows("磁芯常数WS(cm4)", &R::CoreConstant),
                 BlankUnder("窗口面积S(cm2)"),
                 Shows("初级匝数N(T)", &R::Turns),
                 Shows("峰值电流If(A)", &R::PeakCurrent),
                 Shows("初级线径d(mm)", &R::WireDiameter),
                 Shows("线截面积S(mm2)", &R::WireArea),
                 Shows("有效电流Irms(A)", &R::RmsCurrent),
                 BlankUnder("初级直流电阻R(ohm)"),
                 kHidden,
                 kHidden,
                 kHidden,
             }}),
    Describe(Topology::Bridge, "bridge", BridgeResults,
             {{
                 Shows("最小直流电压(V)", &R::UdcMin),
                 Shows("最大直流电压(V)", &R::UdcMax),
                 Shows("磁通过冲Bmax", &R::FluxPeak),
                 Shows("磁芯常数WS(cm4)", &R::CoreConstant),
                 BlankUnder("窗口面积S(cm2)"),
                 Shows("初级匝数N(T)", &R::Turns),
                 Shows("初级线径d(mm)", &R::WireDiameter),
                 Shows("线截面积S(mm2)", &R::WireArea),
                 Shows("有效电流Irms(A)", &R::RmsCurrent),
                 BlankUnder("初级直流电阻R(ohm)"),
                 kHidden,
                 kHidden,
                 kHidden,
                 kHidden,
             }}),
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

std::string AcceptedTopologyNames() {
  std::string names;
  for (const TopologyDescription& topology : kTopologies) {
    names += topology.name;
    names += ", ";
  }
  for (std::size_t item = 0; item < kTopologies.size(); ++item) {
    names += static_cast<char>('0' + item);
    names += item + 2 < kTopologies.size() ? ", " : item + 2 == kTopologies.size() ? " or " : "";
  }
  return names;
}

DesignResults CalcResults(Topology topology, const DesignInputs& inputs) {
  return DescriptionOf(topology).results(inputs);
}

}  // namespace torvex
