#include "single_design.h"

#include <string>
#include <variant>

#include "calculate_command.h"
#include "errors.h"
#include "exit_status.h"
#include "fp_environment.h"
#include "input_options.h"
#include "result_panel.h"

namespace torvex::cli {
namespace {

void WriteSlots(Topology topology, const SlotTexts& slots, std::FILE* out) {
  const ResultCaptions& captions = ResultCaptionsOf(topology);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A hidden box has no caption; a shown one that this topology blanks or leaves alone
    // still gets its line, so every topology's output has a fixed shape.
    if (captions[slot].empty()) continue;
    const std::string text = slots[slot].value_or(std::string());
    std::fprintf(out, "%.*s\t%s\n", static_cast<int>(captions[slot].size()), captions[slot].data(),
                 text.c_str());
  }
}

}  // namespace

int RunSingleDesign(Topology topology, const InputTexts& texts, char decimalMark, std::FILE* out,
                    std::FILE* err) {
  try {
    const CalculateOutcome outcome = RunCalculateCommand(texts, static_cast<int>(topology), decimalMark);
    if (const auto* complaint = std::get_if<InputComplaint>(&outcome)) {
      const std::string_view option = InputOptionOfBox(complaint->box);
      std::fprintf(err, "%s (%.*s)\n", complaint->text.c_str(), static_cast<int>(option.size()),
                   option.data());
      return kExitComplaint;
    }
    WriteSlots(topology, std::get<SlotTexts>(outcome), out);
    return kExitOk;
  } catch (const EMathError& e) {
    InitFloatingPoint();
    std::fprintf(err, "%s\n", ErrorDisplayText(e.Message()).c_str());
    return kExitError;
  } catch (const EConvertError& e) {
    std::fprintf(err, "%s\n", ErrorDisplayText(e.Message()).c_str());
    return kExitError;
  }
}

}  // namespace torvex::cli
