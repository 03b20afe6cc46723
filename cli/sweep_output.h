// The columns a sweep writes: the input's own, then status, message, focus and the results.
#pragma once

#include <cstddef>

#include "csv_reader.h"
#include "csv_writer.h"
#include "sweep_row.h"

namespace torvex::cli {

void WriteSweepHeader(CsvWriter& writer, const CsvRecord& header);

// The row's own fields come first, padded or cut to the header's count so that every output
// row has the same columns even when the input row was malformed.
void WriteSweepRow(CsvWriter& writer, const CsvRecord& row, std::size_t headerFieldCount,
                   const RowOutcome& outcome, char decimalMark);

}  // namespace torvex::cli
