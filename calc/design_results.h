// The named results of the three topologies and how each topology lays them out in the slots.
#pragma once

#include <array>
#include <string_view>

#include "slots.h"

namespace torvex {

// Each topology fills the results it defines and leaves the others at zero.
struct DesignResults {
  double UdcMin = 0;        // V
  double UdcMax = 0;        // V
  double FluxPeak = 0;      // T
  double TonMax = 0;        // us
  double Period = 0;        // us
  double CoreConstant = 0;  // cm4
  double WindowArea = 0;    // cm2
  double Turns = 0;         // turns
  double AirGap = 0;        // mm
  double Inductance = 0;    // uH
  double PeakCurrent = 0;   // A
  double RmsCurrent = 0;    // A
  double WireArea = 0;      // mm2
  double WireDiameter = 0;  // mm
};

using ResultField = double DesignResults::*;

struct SlotContent {
  SlotKind kind = SlotKind::Blank;
  ResultField result = nullptr;  // for SlotKind::Value
};

using SlotLayout = std::array<SlotContent, kSlotCount>;

constexpr SlotContent Shows(ResultField result) { return {SlotKind::Value, result}; }
inline constexpr SlotContent kBlankSlot{SlotKind::Blank, nullptr};
inline constexpr SlotContent kUntouchedSlot{SlotKind::Untouched, nullptr};

SlotOutputs ArrangeSlots(const SlotLayout& layout, const DesignResults& results);

// Whether a topology with this layout computes the result at all.
bool LayoutShows(const SlotLayout& layout, ResultField result);

struct ResultColumn {
  std::string_view name;
  ResultField field;
};

// Every named result, in the order reports list them.
inline constexpr std::array<ResultColumn, 14> kResultColumns{{
    {"UdcMin", &DesignResults::UdcMin},
    {"UdcMax", &DesignResults::UdcMax},
    {"FluxPeak", &DesignResults::FluxPeak},
    {"TonMax", &DesignResults::TonMax},
    {"Period", &DesignResults::Period},
    {"CoreConstant", &DesignResults::CoreConstant},
    {"WindowArea", &DesignResults::WindowArea},
    {"Turns", &DesignResults::Turns},
    {"AirGap", &DesignResults::AirGap},
    {"Inductance", &DesignResults::Inductance},
    {"PeakCurrent", &DesignResults::PeakCurrent},
    {"RmsCurrent", &DesignResults::RmsCurrent},
    {"WireArea", &DesignResults::WireArea},
    {"WireDiameter", &DesignResults::WireDiameter},
}};

}  // namespace torvex
