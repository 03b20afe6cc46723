#include "sweep_row.h"

#include <optional>
#include <variant>

#include "calculate_design.h"

namespace torvex::cli {
namespace {

std::string FieldCountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " field" : " fields");
}

std::optional<std::string> StructuralProblem(const CsvRecord& row, std::size_t headerFieldCount) {
  if (row.TooLong()) return "the row is longer than " + std::to_string(kMaxRecordSize) + " bytes";
  if (row.UnterminatedQuote()) return std::string("the input ends inside a quoted field");
  if (row.FieldCount() != headerFieldCount) {
    return "the row has " + FieldCountText(row.FieldCount()) + ", the header has " +
           std::to_string(headerFieldCount);
  }
  return std::nullopt;
}

}  // namespace

DesignReport EvaluateRow(const CsvRecord& row, const DesignColumns& columns, std::size_t headerFieldCount,
                         const CheckSettings& checks, char decimalMark) {
  if (std::optional<std::string> problem = StructuralProblem(row, headerFieldCount)) {
    return MalformedReport(std::move(*problem));
  }
  const std::string_view topologyName = row.Field(columns.topology);
  const std::optional<Topology> topology = TopologyFromName(topologyName);
  if (!topology) {
    return MalformedReport("unknown topology '" + std::string(topologyName) +
                           "' (expected " + AcceptedTopologyNames() + ")");
  }

  InputTexts texts;
  for (int input = 0; input < kInputCount; ++input) texts[input] = row.Field(columns.inputs[input]);
  return ReportOf(CalculateDesign(texts, *topology, decimalMark), *topology, checks, decimalMark);
}

}  // namespace torvex::cli
