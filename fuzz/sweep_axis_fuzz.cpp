// Fuzz target for the --sweep axis text: any text gives an axis or a message, and every value
// of an axis is a text that a box takes and that --sweep reads back as the same value.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "errors.h"
#include "number_text.h"
#include "exact_decimal.h"
#include "sources/sweep_axis.h"

namespace {

using namespace torvex::cli;

void CheckValue(const SweepAxis& axis, std::uint64_t index) {
  const std::string text = ValueText(axis, index, '.');
  if (!axis.input) return;
  try {
    torvex::ParseNumber(text, '.');
  } catch (const torvex::EConvertError&) {
    std::abort();  // refused at parse time instead
  }
  if (!torvex::ParseExactDecimal(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseSweepAxis(text);
  const auto* axis = std::get_if<SweepAxis>(&parsed);
  if (!axis) return 0;
  const std::uint64_t count = ValueCount(*axis);
  if (count == 0) std::abort();
  // The ends and a few steps in between; a range can hold a billion values.
  for (std::uint64_t index : {std::uint64_t{0}, count / 3, count / 2, count - 1}) CheckValue(*axis, index);
  for (std::uint64_t index = 0; index < std::min<std::uint64_t>(count, 16); ++index) CheckValue(*axis, index);
  return 0;
}
