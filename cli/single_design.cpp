#include "single_design.h"

#include <string>
#include <variant>

#include "calculate_design.h"
#include "exit_status.h"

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

}  // namespace

int RunSingleDesign(Topology topology, const InputTexts& texts, char decimalMark, std::FILE* out,
                    std::FILE* err) {
  const DesignOutcome outcome = CalculateDesign(texts, topology, decimalMark);
  if (const auto* complaint = std::get_if<InputComplaint>(&outcome)) {
    const std::string_view option = kInputs[complaint->box - 1].option;
    std::fprintf(err, "%s (--%.*s)\n", complaint->text.c_str(), static_cast<int>(option.size()), option.data());
    return kExitComplaint;
  }
  if (const auto* failure = std::get_if<CalculationFailed>(&outcome)) {
    std::fprintf(err, "%s\n", failure->displayText.c_str());
    return kExitError;
  }
  WriteSlots(topology, SlotTextsOf(topology, std::get<DesignCalculated>(outcome).results, decimalMark), out);
  return kExitOk;
}

}  // namespace torvex::cli
