// The topology table: how a topology is found from the selector and from its name, and what
// is derived from its slots.
#include <gtest/gtest.h>

#include <string>

#include "topology.h"

namespace torvex {
namespace {

TEST(TopologyFromItemIndex, ItemsBeyondForwardAreBridge) {
  EXPECT_EQ(TopologyFromItemIndex(0), Topology::Flyback);
  EXPECT_EQ(TopologyFromItemIndex(1), Topology::Forward);
  for (const int other : {2, 3, -1, 100}) EXPECT_EQ(TopologyFromItemIndex(other), Topology::Bridge) << other;
}

TEST(TopologyFromName, NamesAndItemNumbersOnly) {
  const struct {
    std::string name;
    std::optional<Topology> topology;
  } cases[] = {
      {"flyback", Topology::Flyback}, {"forward", Topology::Forward}, {"bridge", Topology::Bridge},
      {"0", Topology::Flyback},       {"1", Topology::Forward},       {"2", Topology::Bridge},
      {"3", std::nullopt},            {"Flyback", std::nullopt},      {"", std::nullopt},
      {"00", std::nullopt},           {"bridge ", std::nullopt},      {std::string("0\0", 2), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TopologyFromName(c.name), c.topology) << c.name;
}

TEST(AcceptedTopologyNames, ListsEveryNameThenTheItemNumbers) {
  EXPECT_EQ(AcceptedTopologyNames(), "flyback, forward, bridge, 0, 1 or 2");
}

// The window hides a box exactly where the caption is empty, and the command line leaves such
// slots out.
TEST(TopologySlots, HiddenExactlyUnderAnEmptyCaption) {
  for (const TopologyDescription& topology : kTopologies) {
    for (const ResultSlot& slot : topology.resultSlots) {
      EXPECT_EQ(slot.caption.empty(), slot.kind == SlotKind::Hidden) << topology.name << " " << slot.caption;
      EXPECT_EQ(slot.result != nullptr, slot.kind == SlotKind::Result) << topology.name << " " << slot.caption;
    }
  }
}

TEST(TopologyComputes, OnlyTheResultsItsSlotsShow) {
  const struct {
    Topology topology;
    std::string computed;  // the kResultColumns names, joined
  } cases[] = {
      {Topology::Flyback,
       "UdcMin UdcMax TonMax Period CoreConstant WindowArea Turns AirGap Inductance PeakCurrent RmsCurrent "
       "WireArea WireDiameter "},
      {Topology::Forward, "UdcMin UdcMax FluxPeak CoreConstant Turns PeakCurrent RmsCurrent WireArea WireDiameter "},
      {Topology::Bridge, "UdcMin UdcMax FluxPeak CoreConstant Turns RmsCurrent WireArea WireDiameter "},
  };
  for (const auto& c : cases) {
    std::string computed;
    for (int column = 0; column < kResultCount; ++column) {
      if (DescriptionOf(c.topology).computes[column]) computed += std::string(kResultColumns[column].name) + " ";
    }
    EXPECT_EQ(computed, c.computed);
  }
}

}  // namespace
}  // namespace torvex
