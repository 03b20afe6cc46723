#include "sweep.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <variant>

#include "csv_reader.h"
#include "csv_writer.h"
#include "exit_status.h"
#include "input_source.h"
#include "sweep_columns.h"
#include "sweep_output.h"
#include "sweep_row.h"
#include "usage.h"

namespace torvex::cli {
namespace {

std::optional<std::string> HeaderProblem(const CsvRecord& header) {
  if (header.TooLong()) return "the header is longer than " + std::to_string(kMaxRecordSize) + " bytes";
  if (header.UnterminatedQuote()) return std::string("the header ends inside a quoted field");
  return std::nullopt;
}

int Sweep(int fd, const std::string& csvFile, char decimalMark, std::FILE* out, std::FILE* err) {
  // Everything calculated so far goes out before the program waits for more input, so rows
  // piped in one by one get their answers at once, while a file is still written in big
  // blocks.
  CsvWriter writer(out);
  CsvReader reader([fd, &writer](char* buffer, std::size_t capacity) {
    writer.Flush();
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
    const std::size_t headerFieldCount = record.FieldCount();
    WriteSweepHeader(writer, record);

    // A failed write ends the sweep; main reports it when it flushes the output.
    while (!writer.Failed() && reader.Next(record)) {
      WriteSweepRow(writer, record, headerFieldCount, EvaluateRow(record, columns, headerFieldCount, decimalMark),
                    decimalMark);
    }
  } catch (const std::system_error& e) {
    writer.Flush();
    std::fprintf(err, "torvex-calc: cannot read %s: %s\n", csvFile.c_str(), e.code().message().c_str());
    return kExitIoError;
  }
  return kExitOk;
}

}  // namespace

int RunSweep(const std::string& csvFile, char decimalMark, std::FILE* out, std::FILE* err) {
  const int fd = OpenInput(csvFile);
  if (fd < 0) {
    std::fprintf(err, "torvex-calc: cannot open %s: %s\n", csvFile.c_str(), std::strerror(errno));
    return kExitNoInput;
  }
  const int status = Sweep(fd, csvFile, decimalMark, out, err);
  CloseInput(fd);
  return status;
}

}  // namespace torvex::cli
