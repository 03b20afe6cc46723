// Long options only, each value either the next argument or after "=", so that input texts
// beginning with "-" (a negative power, say) still reach validation unchanged.
#include "command_line.h"

#include <algorithm>


namespace torvex::cli {
namespace {

UsageError Usage(std::string message) { return UsageError{std::move(message)}; }

CommandLine OnlyAction(Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

std::optional<int> InputIndexOfOption(std::string_view name) {
  if (!name.starts_with("--")) return std::nullopt;
  name.remove_prefix(2);
  const auto found = std::find_if(kInputs.begin(), kInputs.end(),
                                  [name](const InputDescription& input) { return input.option == name; });
  if (found == kInputs.end()) return std::nullopt;
  return static_cast<int>(found - kInputs.begin());
}

// One byte that is a whole character: a lone byte of 0x80 or above is part of a UTF-8
// sequence, not a character.
bool IsSingleCharacter(std::string_view text) {
  return text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80;
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const char* const> args) {
  CommandLine line;
  bool sweep = false;
  std::optional<std::string_view> firstDesignOption;
  bool inputGiven[kInputCount] = {};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") return OnlyAction(Action::Help);
    if (arg == "--version") return OnlyAction(Action::Version);
    if (!arg.starts_with("--")) return Usage("unexpected argument " + Quoted(arg));

    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    if (const auto equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      inlineValue = arg.substr(equals + 1);
    }

    if (name == "--csv") {
      sweep = true;
      if (inlineValue) {
        line.csvFile = *inlineValue;
      } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
        line.csvFile = args[++i];
      }
      continue;
    }

    const std::optional<int> inputIndex = InputIndexOfOption(name);
    if (!inputIndex && name != "--topology" && name != "--decimal-mark") {
      return Usage("unknown option " + Quoted(arg));
    }
    std::string_view value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Usage("option " + std::string(name) + " needs a value");
    }

    if (name == "--decimal-mark") {
      if (!IsSingleCharacter(value)) {
        return Usage("--decimal-mark takes exactly one character, not " + Quoted(value));
      }
      line.decimalMark = value[0];
    } else if (name == "--topology") {
      const std::optional<Topology> topology = TopologyFromName(value);
      if (!topology) {
        return Usage("unknown topology " + Quoted(value) + " (expected flyback, forward or bridge)");
      }
      line.topology = *topology;
      if (!firstDesignOption) firstDesignOption = name;
    } else {
      if (inputGiven[*inputIndex]) return Usage(std::string(name) + " is given twice");
      inputGiven[*inputIndex] = true;
      line.texts[*inputIndex] = value;
      if (!firstDesignOption) firstDesignOption = name;
    }
  }

  if (sweep) {
    // The designs of a sweep come from its rows; a topology or input given here would be
    // silently ignored, which is worse than refusing it.
    if (firstDesignOption) {
      return Usage(std::string(*firstDesignOption) + " cannot be combined with --csv");
    }
    line.action = Action::Sweep;
  }
  return line;
}

}  // namespace torvex::cli
