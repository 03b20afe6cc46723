// The ten known conditions of a design, described once in a table, and their validation box by
// box.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace torvex {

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

// One of the ten inputs: the box it is typed into, its names outside the window, and the rule
// that accepts it (0 < value <= upperBound).
struct InputDescription {
  double DesignInputs::*field;
  std::string_view column;   // the CSV and JSON name: "UinMin"
  std::string_view option;   // the command-line option without its dashes: "uin-min"
  std::string_view unit;     // empty for a ratio
  std::string_view meaning;  // in English, for the command line's help
  std::string_view caption;  // the label over the box (UTF-8)
  std::string_view hint;     // the box's tooltip (UTF-8)
  double upperBound;
  std::string_view emptyComplaint;
  std::string_view rejectedComplaint;
  // Its letter in formulas, as textbooks and datasheets write it where the caption's letter reads
  // as something else ("Ip" for the current density, "q" for the duty): "J", "Dmax".
  std::string_view symbol;
};

// In box order: kInputs[0] is Edit1.
extern const std::array<InputDescription, kInputCount> kInputs;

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

// The first box (1 for Edit1) whose text is no number a box takes: not a number, or one beyond the
// double range. 0 when there is none; an empty box is a complaint, not this.
int FirstBoxWithoutANumber(const InputTexts& texts, char decimalMark);

}  // namespace torvex
