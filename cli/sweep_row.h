// One row of a sweep: checked, validated and calculated exactly as the calculate command
// would, with every failure kept in the outcome so that the sweep can go on.
#pragma once

#include <cstddef>
#include <string>

#include "csv_reader.h"
#include "design_results.h"
#include "sweep_columns.h"
#include "topology.h"

namespace torvex::cli {

enum class RowStatus { Ok, Complaint, Error };

struct RowOutcome {
  RowStatus status = RowStatus::Ok;
  std::string message;  // the complaint, the error display text, or why the row is malformed
  int focusBox = 0;     // the box of a complaint, 1..10
  Topology topology = Topology::Flyback;
  DesignResults results;  // meaningful when status is Ok
};

RowOutcome EvaluateRow(const CsvRecord& row, const DesignColumns& columns, std::size_t headerFieldCount,
                       char decimalMark);

}  // namespace torvex::cli
