#include "sweep_columns.h"

#include <optional>

namespace torvex::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view HeaderName(const CsvRecord& header, std::size_t index) {
  std::string_view name = header.Field(index);
  if (index == 0 && name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
  return name;
}

std::variant<DesignColumns, std::string> FindDesignColumns(const CsvRecord& header) {
  // The topology first, then the inputs in box order.
  std::array<std::string_view, 1 + kInputCount> names{kTopologyColumn};
  for (int input = 0; input < kInputCount; ++input) names[input + 1] = kInputs[input].column;

  std::array<std::optional<std::size_t>, names.size()> found;
  for (std::size_t field = 0; field < header.FieldCount(); ++field) {
    const std::string_view name = HeaderName(header, field);
    for (std::size_t column = 0; column < names.size(); ++column) {
      if (name != names[column]) continue;
      if (found[column]) return "the header names the column " + std::string(name) + " twice";
      found[column] = field;
    }
  }

  std::string missing;
  for (std::size_t column = 0; column < names.size(); ++column) {
    if (found[column]) continue;
    if (!missing.empty()) missing += ", ";
    missing += names[column];
  }
  if (!missing.empty()) return "the header lacks the required column(s) " + missing;

  DesignColumns columns;
  columns.topology = *found[0];
  for (int input = 0; input < kInputCount; ++input) columns.inputs[input] = *found[input + 1];
  return columns;
}

}  // namespace torvex::cli
