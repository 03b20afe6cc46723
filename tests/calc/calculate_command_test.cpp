// The calculate command without its window: texts and item index in, complaint or slot texts out.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calculate_command.h"
#include "errors.h"
#include "result_panel.h"

namespace torvex {
namespace {

const InputTexts kFlybackExample{"85", "265", "50", "100", "4", "0.4", "0.2", "0.45", "0.5", "0.8"};

SlotTexts Slots(const CalculateOutcome& outcome) {
  EXPECT_TRUE(std::holds_alternative<SlotTexts>(outcome));
  return std::holds_alternative<SlotTexts>(outcome) ? std::get<SlotTexts>(outcome) : SlotTexts{};
}

TEST(RunCalculateCommand, FlybackWritesThirteenSlotsAndLeavesTheLastAlone) {
  const SlotTexts slots = Slots(RunCalculateCommand(kFlybackExample, 0, '.'));
  EXPECT_EQ(slots[0], "97.75");
  EXPECT_EQ(slots[8], "152.956534090909");
  EXPECT_EQ(slots[12], "0.287581699346405");
  EXPECT_FALSE(slots[13].has_value());
}

TEST(RunCalculateCommand, DecimalCommaReadsAndWritesCommas) {
  const InputTexts comma{"85", "265", "50", "100", "4", "0,4", "0,2", "0,45", "0,5", "0,8"};
  const SlotTexts slots = Slots(RunCalculateCommand(comma, 0, ','));
  EXPECT_EQ(slots[0], "97,75");
  EXPECT_EQ(slots[7], "0,794167");
  EXPECT_EQ(slots[9], "2,87581699346405");
}

TEST(RunCalculateCommand, AnyItemBeyondForwardIsBridge) {
  const SlotTexts bridge = Slots(RunCalculateCommand(kFlybackExample, 2, '.'));
  EXPECT_EQ(Slots(RunCalculateCommand(kFlybackExample, 7, '.')), bridge);
  EXPECT_EQ(bridge[9], "");
  EXPECT_EQ(bridge[13], "");
}

TEST(RunCalculateCommand, ComplaintsComeBeforeAnyCalculation) {
  InputTexts texts = kFlybackExample;
  texts[9] = "";  // the flyback formulas do not use the efficiency, but it is still checked
  const CalculateOutcome outcome = RunCalculateCommand(texts, 0, '.');
  ASSERT_TRUE(std::holds_alternative<InputComplaint>(outcome));
  EXPECT_EQ(std::get<InputComplaint>(outcome), (InputComplaint{"你还没有预设开关电源的工作效率", 10}));
}

TEST(RunCalculateCommand, ErrorsLeaveTheCommandUnhandled) {
  InputTexts notANumber = kFlybackExample;
  notANumber[2] = "abc";
  EXPECT_THROW(RunCalculateCommand(notANumber, 0, '.'), EConvertError);

  InputTexts tinyFrequency = kFlybackExample;
  tinyFrequency[3] = "1e-320";
  EXPECT_THROW(RunCalculateCommand(tinyFrequency, 0, '.'), EOverflow);

  // The peak current underflows to zero only once the voltage cross-check lets 5000 V through.
  InputTexts tinyPower{"5000", "5000", "5e-324", "100", "4", "0.4", "0.2", "0.5", "0.5", "0.8"};
  EXPECT_THROW(RunCalculateCommand(tinyPower, 0, '.'), EZeroDivide);
  tinyPower[1] = "265";
  EXPECT_TRUE(std::holds_alternative<InputComplaint>(RunCalculateCommand(tinyPower, 0, '.')));
}

TEST(ResultPanel, EveryCaptionOverAShownBoxAndNoneOverAHiddenOne) {
  for (const Topology topology : {Topology::Flyback, Topology::Forward, Topology::Bridge}) {
    const ResultCaptions& captions = ResultCaptionsOf(topology);
    const int shown = ShownSlotCount(topology);
    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(captions[slot].empty(), slot >= shown) << slot;
    EXPECT_EQ(captions[shown - 1], "初级直流电阻R(ohm)");
  }
  EXPECT_EQ(ShownSlotCount(Topology::Flyback), 14);
  EXPECT_EQ(ShownSlotCount(Topology::Forward), 11);
  EXPECT_EQ(ShownSlotCount(Topology::Bridge), 10);
  EXPECT_EQ(ResultCaptionsOf(Topology::Forward)[2], "磁通峰值Bmax");
  EXPECT_EQ(ResultCaptionsOf(Topology::Bridge)[2], "磁通过冲Bmax");
}

// A slot that shows a value sits under the caption naming that value; the blank ones under the
// window-area and resistance captions, which no forward or bridge design computes.
TEST(ResultPanel, BlankSlotsOfForwardAndBridgeAreTheUncomputedOnes) {
  for (const Topology topology : {Topology::Forward, Topology::Bridge}) {
    const SlotLayout& layout = SlotLayoutOf(topology);
    const ResultCaptions& captions = ResultCaptionsOf(topology);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const bool uncomputed = captions[slot].empty() || captions[slot] == "窗口面积S(cm2)" ||
                              captions[slot] == "初级直流电阻R(ohm)";
      EXPECT_EQ(layout[slot].kind == SlotKind::Blank, uncomputed) << slot;
    }
  }
}

}  // namespace
}  // namespace torvex
