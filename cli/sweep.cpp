#include "sweep.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "csv_reader.h"
#include "design_writer.h"
#include "echoed_text.h"
#include "exit_status.h"
#include "input_source.h"
#include "sweep_columns.h"
#include "sweep_row.h"
#include "usage.h"

namespace torvex::cli {
namespace {

std::optional<std::string> HeaderProblem(const CsvRecord& header) {
  if (header.TooLong()) return "the header is longer than " + std::to_string(kMaxRecordSize) + " bytes";
  if (header.UnterminatedQuote()) return std::string("the header ends inside a quoted field");
  return std::nullopt;
}

std::vector<LeadingColumn> LeadingColumnsOf(const CsvRecord& header, const DesignColumns& columns) {
  std::vector<LeadingColumn> leading(header.FieldCount());
  for (std::size_t field = 0; field < header.FieldCount(); ++field) leading[field].name = header.Field(field);
  leading[columns.topology].isDesignColumn = true;
  for (const std::size_t field : columns.inputs) leading[field].isDesignColumn = true;
  return leading;
}

// The row's own fields, padded or cut to the header's count so that every output record has
// the same columns even when the input row was malformed.
void ReadLeading(const CsvRecord& row, std::vector<std::string_view>& leading) {
  for (std::size_t field = 0; field < leading.size(); ++field) {
    leading[field] = field < row.FieldCount() ? row.Field(field) : std::string_view();
  }
}

DesignTexts TextsOf(const CsvRecord& row, const DesignColumns& columns) {
  const auto field = [&row](std::size_t index) -> std::optional<std::string_view> {
    if (index < row.FieldCount()) return row.Field(index);
    return std::nullopt;
  };
  DesignTexts texts;
  texts.topology = field(columns.topology);
  for (int input = 0; input < kInputCount; ++input) texts.inputs[input] = field(columns.inputs[input]);
  return texts;
}

int Sweep(int fd, const std::string& csvFile, const RunSettings& settings, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<DesignWriter> writer =
      MakeDesignWriter(settings.format, out, settings.decimalMark, settings.ChecksOn());
  // Everything calculated so far goes out before the program waits for more input, so rows
  // piped in one by one get their answers at once, while a file is still written in big
  // blocks.
  CsvReader reader([fd, &writer](char* buffer, std::size_t capacity) {
    writer->Flush();
    return ReadSome(fd, buffer, capacity);
  });
  CsvRecord record;
  try {
    if (!reader.Next(record)) {
      PrintUsageError(err, "the CSV input has no header row");
      return kExitUsage;
    }
    if (std::optional<std::string> problem = HeaderProblem(record)) {
      PrintUsageError(err, *problem);
      return kExitUsage;
    }
    auto found = FindDesignColumns(record);
    if (auto* problem = std::get_if<std::string>(&found)) {
      PrintUsageError(err, *problem);
      return kExitUsage;
    }
    const DesignColumns columns = std::get<DesignColumns>(found);
    writer->Begin(LeadingColumnsOf(record, columns));
    std::vector<std::string_view> leading(record.FieldCount());

    // A failed write ends the sweep; main reports it when it flushes the output.
    while (!writer->Failed() && reader.Next(record)) {
      ReadLeading(record, leading);
      writer->Write(leading, TextsOf(record, columns),
                    EvaluateRow(record, columns, leading.size(), settings.checks, settings.decimalMark));
    }
  } catch (const std::system_error& e) {
    writer->Flush();
    std::fprintf(err, "torvex-calc: cannot read %s: %s\n", EchoedText(csvFile).c_str(), e.code().message().c_str());
    return kExitIoError;
  }
  return kExitOk;
}

}  // namespace

int RunSweep(const std::string& csvFile, const RunSettings& settings, std::FILE* out, std::FILE* err) {
  const int fd = OpenInput(csvFile);
  if (fd < 0) {
    std::fprintf(err, "torvex-calc: cannot open %s: %s\n", EchoedText(csvFile).c_str(), std::strerror(errno));
    return kExitNoInput;
  }
  const int status = Sweep(fd, csvFile, settings, out, err);
  CloseInput(fd);
  return status;
}

}  // namespace torvex::cli
