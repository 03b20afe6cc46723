// The ten known conditions of a design and their validation, box by box.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace torvex {

// Volts (AC), watts, kHz, A/mm2, -, tesla, -, cm2, -.
struct DesignInputs {
  double UinMin = 0;
  double UinMax = 0;
  double Pout = 0;
  double FreqKHz = 0;
  double CurrentDensity = 0;
  double FillFactor = 0;
  double DeltaB = 0;
  double DutyMax = 0;
  double CoreArea = 0;
  double Efficiency = 0;
};

inline constexpr int kInputCount = 10;

// The texts of Edit1..Edit10, in box order.
using InputTexts = std::array<std::string_view, kInputCount>;

// The first bad input: what to tell the user and which box (1 for Edit1 .. 10 for Edit10) to
// focus afterwards.
struct InputComplaint {
  std::string text;
  int box = 0;

  friend bool operator==(const InputComplaint&, const InputComplaint&) = default;
};

// Checks the boxes in order and stops at the first empty or out-of-range one; the minimum
// voltage is checked against the maximum right after both are read. Texts that are no number
// raise EConvertError, and a number beyond the double range raises EOverflow when stored.
std::variant<DesignInputs, InputComplaint> ReadDesignInputs(const InputTexts& texts, char decimalMark);

}  // namespace torvex
