// What every output format reports of one design: how it ended, the complaint or failure, the
// results, and the warnings of the design checks.
#pragma once

#include <string>
#include <vector>

#include "calculate_design.h"
#include "design_checks.h"
#include "design_results.h"
#include "topology.h"

namespace torvex::cli {

enum class DesignStatus { Ok, Complaint, Error };

struct DesignReport {
  DesignStatus status = DesignStatus::Ok;
  std::string message;  // the complaint, the error display text, or why a row is malformed
  int focusBox = 0;     // the box of a complaint, 1..10
  Topology topology = Topology::Flyback;
  DesignResults results;                // meaningful when status is Ok
  std::vector<DesignWarning> warnings;  // only ever for Ok
};

// The report of a calculation of topology, with the checks of settings run when it succeeded.
DesignReport ReportOf(DesignOutcome outcome, Topology topology, const CheckSettings& settings, char decimalMark);

// A design that never reached the calculation: a malformed row, an unknown topology.
DesignReport MalformedReport(std::string message);

}  // namespace torvex::cli
