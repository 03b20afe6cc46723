// Where an axis gets its ticks: 1-2-5 steps on a linear axis, decades on a logarithmic one, and
// the range widened to whole ticks so that both ends carry a tick.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace torvex::plot {

struct AxisTicks {
  double low = 0;   // the axis range, widened to whole ticks (whole decades on a log axis)
  double high = 0;
  std::vector<double> labelled;    // ascending, low and high among them
  std::vector<double> unlabelled;  // ascending: minor ticks, drawn without a text
};

// Why an axis cannot be drawn, as one English sentence fragment ("a logarithmic axis needs ...").
struct TicksRefused {
  std::string reason;
};

using TicksOrRefusal = std::variant<AxisTicks, TicksRefused>;

// Ticks at whole multiples of one step, the step 1, 2 or 5 x 10^k, the largest that still gives
// 4 to 8 ticks. Every tick is the double nearest to integer x step (never a sum of steps), so a
// tick at 0.3 is 0.3. The ends may come in either order and be negative. A range narrower than
// 15 significant digits can tell apart (zero width among them) is drawn as its lower end
// +-10 %, or -1 to 1 around zero. Refused: a value that is not finite, or a range whose
// widened ends do not fit a double.
TicksOrRefusal LinearAxisTicks(double low, double high);

// Ticks at the decades 10^k that enclose the range. Over fewer than 3 decades 2 x 10^k and
// 5 x 10^k are minor ticks; within a single decade they carry labels too, so that the axis has
// four. Over more than 8 decades only every 2nd, 3rd, 5th, 10th ... decade is labelled, the
// others stay minor. A single value v gets the decades around it. Refused: a value at or below
// zero (a logarithm has no place for it), not finite, or a decade beyond the double range.
TicksOrRefusal LogAxisTicks(double low, double high);

// The text of a tick as the program writes every number: FormatNumber with the given mark.
std::string TickLabel(double value, char decimalMark);

}  // namespace torvex::plot
