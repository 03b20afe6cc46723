// Fuzz target for the JSON string writer: for any bytes the output is one JSON string that a
// real parser reads, and well-formed UTF-8 comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "text/json_writer.h"
#include "utf8.h"

namespace {

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const torvex::Utf8Character character = torvex::ReadUtf8(text, position);
    if (!character.wellFormed) return false;
    position += character.length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string out;
  torvex::AppendJsonString(out, bytes);
  const nlohmann::json parsed = nlohmann::json::parse(out, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_string()) std::abort();
  if (IsWellFormedUtf8(bytes) && parsed.get<std::string>() != bytes) std::abort();
  return 0;
}
