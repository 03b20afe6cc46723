#include "design_report.h"

#include <variant>

namespace torvex::cli {

DesignReport ReportOf(DesignOutcome outcome, Topology topology, const CheckSettings& settings, char decimalMark) {
  DesignReport report;
  report.topology = topology;
  if (auto* complaint = std::get_if<InputComplaint>(&outcome)) {
    report.status = DesignStatus::Complaint;
    report.message = std::move(complaint->text);
    report.focusBox = complaint->box;
  } else if (auto* failure = std::get_if<CalculationFailed>(&outcome)) {
    report.status = DesignStatus::Error;
    report.message = std::move(failure->displayText);
  } else {
    const DesignCalculated& calculated = std::get<DesignCalculated>(outcome);
    report.results = calculated.results;
    report.warnings = CheckDesign(topology, calculated.inputs, calculated.results, settings, decimalMark);
  }
  return report;
}

DesignReport MalformedReport(std::string message) {
  DesignReport report;
  report.status = DesignStatus::Error;
  report.message = std::move(message);
  return report;
}

}  // namespace torvex::cli
