// Fuzz target for the design file's JSON reader and ReadDesignFile: never a crash; whatever the
// strict reader takes, an independent parser takes too (numbers beyond double's range aside); a design read is written and read back
// equal.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "design_file.h"
#include "json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto json = torvex::ReadJson(text);
  if (std::holds_alternative<torvex::JsonValue>(json)) {
    try {
      (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range&) {
      // A number beyond double's range: JSON's grammar allows it and the reader keeps its text.
    } catch (const nlohmann::json::exception&) {
      std::abort();
    }
  }

  const auto read = torvex::ReadDesignFile(text);
  if (const auto* file = std::get_if<torvex::DesignFile>(&read)) {
    const std::string written = torvex::DesignFileText(*file);
    const auto again = torvex::ReadDesignFile(written);
    const auto* back = std::get_if<torvex::DesignFile>(&again);
    if (!back || !(*back == *file)) std::abort();
  } else if (const auto& problem = std::get<torvex::DesignFileProblem>(read);
             problem.message.empty() || problem.chineseMessage.empty()) {
    std::abort();  // every refusal says why, in both languages
  }
  return 0;
}
