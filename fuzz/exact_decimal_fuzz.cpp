// Fuzz target for the exact decimals of --sweep: any text is read or refused, and the text of
// every value read reads back as the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exact_decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = torvex::ParseExactDecimal(text);
  if (!value) return 0;
  const auto again = torvex::ParseExactDecimal(torvex::DecimalText(*value, '.'));
  if (!again || torvex::Normalized(*again) != torvex::Normalized(*value)) std::abort();
  return 0;
}
