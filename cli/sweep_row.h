// One row of a sweep: checked, validated and calculated exactly as the calculate command
// would, with every failure kept in the report so that the sweep can go on.
#pragma once

#include <cstddef>

#include "csv_reader.h"
#include "design_checks.h"
#include "design_report.h"
#include "sweep_columns.h"

namespace torvex::cli {

DesignReport EvaluateRow(const CsvRecord& row, const DesignColumns& columns, std::size_t headerFieldCount,
                         const CheckSettings& checks, char decimalMark);

}  // namespace torvex::cli
