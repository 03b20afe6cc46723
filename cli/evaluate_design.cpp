#include "evaluate_design.h"

#include <variant>

#include "exit_status.h"
#include "number_text.h"

namespace torvex::cli {
namespace {

// The design built out on the source's core or the run's, with a swept first output voltage.
BuildReport BuildOutOf(const DesignCalculated& calculated, const SourcedDesign& design, const BuildSettings& build,
                       char decimalMark) {
  BuildReport report;
  report.core = design.core ? design.core : &*build.core;
  report.material = build.material;
  std::vector<winding::RequiredOutput> outputs = build.outputs;
  if (design.outputVoltsText) outputs.front().volts = static_cast<double>(ParseNumber(*design.outputVoltsText, decimalMark));
  winding::BuildOutChoices choices;
  choices.outputs = outputs;
  choices.wireStandard = build.wire;
  choices.ambientCelsius = build.ambientCelsius;
  choices.hotSpotCelsius = build.hotSpotCelsius;
  report.outcome = winding::BuildOut(calculated, report.core->parameters, *report.material, choices);
  // Pointed to, not copied: a sweep builds out every design, and only a record writes them.
  report.request = &build.request;
  report.coreSwept = design.core != nullptr;
  report.firstOutputVolts = design.outputVoltsText;
  return report;
}

}  // namespace

DesignReport EvaluateDesign(const SourcedDesign& design, const RunSettings& settings) {
  DesignReport report;
  if (design.problem) {
    report.status = DesignStatus::Error;
    report.message = *design.problem;
    return report;
  }
  report.topology = design.topology;
  DesignOutcome outcome = CalculateDesign(design.inputs, design.topology, settings.decimalMark);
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
    report.warnings =
        CheckDesign(design.topology, calculated.inputs, calculated.results, settings.checks, settings.decimalMark);
    if (settings.build) report.build = BuildOutOf(calculated, design, *settings.build, settings.decimalMark);
    if (report.build) {
      if (const auto* built = std::get_if<winding::BuildOutResult>(&report.build->outcome)) {
        for (DesignWarning& warning : WarningsOf(*built, *report.build->material, settings.decimalMark)) {
          report.warnings.push_back(std::move(warning));
        }
      }
    }
  }
  return report;
}

int ExitStatusOf(const DesignReport& report) {
  switch (report.status) {
    case DesignStatus::Ok:
      if (report.build && std::holds_alternative<winding::BuildOutRefusal>(report.build->outcome)) {
        return kExitDataError;
      }
      return kExitOk;
    case DesignStatus::Complaint: return kExitComplaint;
    case DesignStatus::Error: break;
  }
  return kExitError;
}

}  // namespace torvex::cli
