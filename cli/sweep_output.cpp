#include "sweep_output.h"

#include <array>
#include <string>

#include "number_text.h"
#include "sweep_columns.h"

namespace torvex::cli {
namespace {

std::string_view StatusText(RowStatus status) {
  switch (status) {
    case RowStatus::Ok: return "ok";
    case RowStatus::Complaint: return "complaint";
    case RowStatus::Error: break;
  }
  return "error";
}

}  // namespace

void WriteSweepHeader(CsvWriter& writer, const CsvRecord& header) {
  for (std::size_t field = 0; field < header.FieldCount(); ++field) writer.Field(HeaderName(header, field));
  writer.Field("status");
  writer.Field("message");
  writer.Field("focus");
  for (const ResultColumn& column : kResultColumns) writer.Field(column.name);
  writer.EndRow();
}

void WriteSweepRow(CsvWriter& writer, const CsvRecord& row, std::size_t headerFieldCount,
                   const RowOutcome& outcome, char decimalMark) {
  for (std::size_t field = 0; field < headerFieldCount; ++field) {
    writer.Field(field < row.FieldCount() ? row.Field(field) : std::string_view());
  }
  writer.Field(StatusText(outcome.status));
  writer.Field(outcome.message);
  writer.Field(outcome.status == RowStatus::Complaint ? "Edit" + std::to_string(outcome.focusBox)
                                                       : std::string());

  const std::array<bool, kResultCount>& computes = DescriptionOf(outcome.topology).computes;
  for (std::size_t column = 0; column < kResultColumns.size(); ++column) {
    if (outcome.status == RowStatus::Ok && computes[column]) {
      writer.Field(FormatNumber(outcome.results.*kResultColumns[column].field, decimalMark));
    } else {
      writer.Field({});
    }
  }
  writer.EndRow();
}

}  // namespace torvex::cli
