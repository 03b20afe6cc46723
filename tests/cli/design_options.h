// The worked examples as command-line options and as printed, and edits of them for single cases.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "worked_examples.h"

namespace torvex::cli::testing {

using Options = std::vector<std::pair<std::string, std::string>>;
// A change sets an option's value, adds the option, or (nullopt) leaves it out.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The options that fill Edit1..Edit10, as users type them.
inline const std::array<std::string, 10> kInputOptionNames{
    "--uin-min",     "--uin-max",  "--pout",     "--freq-khz",  "--current-density",
    "--fill-factor", "--delta-b",  "--duty-max", "--core-area", "--efficiency",
};

inline Options OptionsOf(const examples::WorkedExample& example) {
  Options options;
  for (std::size_t box = 0; box < kInputOptionNames.size(); ++box) {
    options.emplace_back(kInputOptionNames[box], example.inputs[box]);
  }
  return options;
}

inline const Options kFlybackExample = OptionsOf(examples::kFlyback);
// Forward and bridge share their inputs.
inline const Options kForwardBridgeExample = OptionsOf(examples::kForward);

// What a single design prints for the example: a line per captioned slot, its caption, a tab
// and its text (empty where the slot is blank or left untouched).
inline std::string PrintedSlots(const examples::WorkedExample& example, bool decimalComma = false) {
  std::string printed;
  for (std::size_t slot = 0; slot < example.captions.size(); ++slot) {
    if (example.captions[slot].empty()) continue;
    const std::string_view text = example.results[slot].value_or("");
    printed += std::string(example.captions[slot]) + "\t" +
               (decimalComma ? examples::WithDecimalComma(text) : std::string(text)) + "\n";
  }
  return printed;
}

inline std::vector<std::string> Args(Options options, const Changes& changes = {}) {
  for (const auto& [name, value] : changes) {
    auto found = options.begin();
    while (found != options.end() && found->first != name) ++found;
    if (!value) {
      if (found != options.end()) options.erase(found);
    } else if (found != options.end()) {
      found->second = *value;
    } else {
      options.emplace_back(name, *value);
    }
  }
  std::vector<std::string> args;
  for (const auto& [name, value] : options) {
    args.push_back(name);
    args.push_back(value);
  }
  return args;
}

}  // namespace torvex::cli::testing
