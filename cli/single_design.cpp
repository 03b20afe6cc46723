#include "single_design.h"

#include <array>
#include <string>
#include <variant>

#include "calculate_design.h"
#include "design_report.h"
#include "design_writer.h"
#include "echoed_text.h"
#include "exit_status.h"
#include "sweep_columns.h"

namespace torvex::cli {
namespace {

void WriteSlots(Topology topology, const SlotTexts& texts, std::FILE* out) {
  const ResultSlots& slots = DescriptionOf(topology).resultSlots;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A hidden box has no caption; a shown one that this topology blanks or leaves alone
    // still gets its line, so every topology's output has a fixed shape.
    if (slots[slot].kind == SlotKind::Hidden) continue;
    const std::string_view caption = slots[slot].caption;
    const std::string text = texts[slot].value_or(std::string());
    std::fprintf(out, "%.*s\t%s\n", static_cast<int>(caption.size()), caption.data(), text.c_str());
  }
}

int ExitStatusOf(const DesignReport& report) {
  switch (report.status) {
    case DesignStatus::Ok: return kExitOk;
    case DesignStatus::Complaint: return kExitComplaint;
    case DesignStatus::Error: break;
  }
  return kExitError;
}

int WriteText(const DesignReport& report, const RunSettings& settings, std::FILE* out, std::FILE* err) {
  if (report.status == DesignStatus::Complaint) {
    const std::string_view option = kInputs[report.focusBox - 1].option;
    std::fprintf(err, "%s (--%.*s)\n", report.message.c_str(), static_cast<int>(option.size()), option.data());
  } else if (report.status == DesignStatus::Error) {
    std::fprintf(err, "%s\n", EchoedText(report.message).c_str());  // it may quote the user's text
  } else {
    WriteSlots(report.topology, SlotTextsOf(report.topology, report.results, settings.decimalMark), out);
    for (const DesignWarning& warning : report.warnings) {
      std::fprintf(err, "torvex-calc: warning: %s\n", warning.message.c_str());
    }
  }
  return ExitStatusOf(report);
}

int WriteRecord(const InputTexts& texts, const DesignReport& report, const RunSettings& settings, std::FILE* out) {
  std::array<LeadingColumn, 1 + kInputCount> columns{{{kTopologyColumn, true}}};
  std::array<std::string_view, 1 + kInputCount> leading{DescriptionOf(report.topology).name};
  DesignTexts written;
  written.topology = leading[0];
  for (int input = 0; input < kInputCount; ++input) {
    columns[input + 1] = {kInputs[input].column, true};
    leading[input + 1] = texts[input];
    written.inputs[input] = texts[input];
  }
  const std::unique_ptr<DesignWriter> writer =
      MakeDesignWriter(settings.format, out, settings.decimalMark, settings.ChecksOn());
  writer->Begin(columns);
  writer->Write(leading, written, report);
  writer->Flush();
  return ExitStatusOf(report);
}

}  // namespace

int RunSingleDesign(Topology topology, const InputTexts& texts, const RunSettings& settings, std::FILE* out,
                    std::FILE* err) {
  const DesignReport report =
      ReportOf(CalculateDesign(texts, topology, settings.decimalMark), topology, settings.checks, settings.decimalMark);
  if (settings.format == OutputFormat::Text) return WriteText(report, settings, out, err);
  return WriteRecord(texts, report, settings, out);
}

}  // namespace torvex::cli
