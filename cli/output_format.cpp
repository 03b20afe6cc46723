#include "output_format.h"

#include <array>

namespace torvex::cli {
namespace {

struct FormatName {
  std::string_view name;
  OutputFormat format;
};

constexpr std::array<FormatName, 4> kFormats{{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
    {"jsonl", OutputFormat::Jsonl},
}};

}  // namespace

std::optional<OutputFormat> FormatFromName(std::string_view name) {
  for (const FormatName& known : kFormats) {
    if (known.name == name) return known.format;
  }
  return std::nullopt;
}

std::string_view NameOf(OutputFormat format) {
  for (const FormatName& known : kFormats) {
    if (known.format == format) return known.name;
  }
  return {};
}

}  // namespace torvex::cli
