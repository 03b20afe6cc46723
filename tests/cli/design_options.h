// The worked examples as command-line options, and edits of them for single cases.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace torvex::cli::testing {

using Options = std::vector<std::pair<std::string, std::string>>;
// A change sets an option's value, adds the option, or (nullopt) leaves it out.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline const Options kFlybackExample{
    {"--uin-min", "85"},       {"--uin-max", "265"},        {"--pout", "50"},
    {"--freq-khz", "100"},     {"--current-density", "4"},  {"--fill-factor", "0.4"},
    {"--delta-b", "0.2"},      {"--duty-max", "0.45"},      {"--core-area", "0.5"},
    {"--efficiency", "0.8"},
};

inline const Options kForwardBridgeExample{
    {"--uin-min", "85"},       {"--uin-max", "265"},        {"--pout", "100"},
    {"--freq-khz", "100"},     {"--current-density", "4"},  {"--fill-factor", "0.4"},
    {"--delta-b", "0.2"},      {"--duty-max", "0.45"},      {"--core-area", "0.8"},
    {"--efficiency", "0.85"},
};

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
