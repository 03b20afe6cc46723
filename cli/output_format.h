// The output formats of torvex-calc and their names on the command line.
#pragma once

#include <optional>
#include <string_view>

namespace torvex::cli {

// Text: the window's captions and texts, for people; the others for programs. One design is
// written as text, csv or json, a sweep as csv or jsonl.
enum class OutputFormat { Text, Csv, Json, Jsonl };

// "text", "csv", "json", "jsonl"; nullopt for any other name.
std::optional<OutputFormat> FormatFromName(std::string_view name);
std::string_view NameOf(OutputFormat format);

}  // namespace torvex::cli
