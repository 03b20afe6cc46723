// The topology table: how a topology is found from the selector and from its name, what is
// derived from its slots, and whether its captions agree with the results they name.
#include <gtest/gtest.h>

#include <map>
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
  EXPECT_EQ(AcceptedTopologyNames("或"), "flyback, forward, bridge, 0, 1 或 2");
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

// The unit in the caption's closing brackets: "uH" of "初级电感量L(uH)"; empty for none.
std::string_view CaptionUnit(std::string_view caption) {
  if (!caption.ends_with(')')) return {};
  const std::size_t open = caption.rfind('(');
  return open == std::string_view::npos ? std::string_view() : caption.substr(open + 1, caption.size() - open - 2);
}

// A caption over a result must name the result's unit, or a box would show microseconds under
// a label that promises millimetres. Where the window writes a unit its own way, this says so:
// turns are "T", and the peak-flux captions carry no unit.
TEST(TopologySlots, CaptionNamesTheUnitOfItsResult) {
  const std::map<std::string_view, std::string_view> captionSpelling{{"turns", "T"}, {"T", ""}};
  int checked = 0;
  for (const TopologyDescription& topology : kTopologies) {
    for (const ResultSlot& slot : topology.resultSlots) {
      if (slot.kind != SlotKind::Result) continue;
      const ResultColumn* column = nullptr;
      for (const ResultColumn& candidate : kResultColumns) {
        if (candidate.field == slot.result) column = &candidate;
      }
      ASSERT_NE(column, nullptr) << topology.name << " " << slot.caption;
      const auto spelled = captionSpelling.find(column->unit);
      const std::string_view expected = spelled == captionSpelling.end() ? column->unit : spelled->second;
      EXPECT_EQ(CaptionUnit(slot.caption), expected) << topology.name << " " << slot.caption << " " << column->name;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 13 + 9 + 8);  // every computed result of every topology
}

}  // namespace
}  // namespace torvex
