// Long options only, each value either the next argument or after "=", so that input texts
// beginning with "-" (a negative power, say) still reach validation unchanged.
#include "command_line.h"

#include <algorithm>
#include <array>

#include "echoed_text.h"
#include "input_option.h"
#include "output_format.h"

namespace torvex::cli {
namespace {

UsageError Usage(std::string message) { return UsageError{std::move(message)}; }

CommandLine OnlyAction(Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += EchoedText(text);
  quoted += '\'';
  return quoted;
}

std::optional<int> InputIndexOfOption(std::string_view option) {
  if (!option.starts_with("--")) return std::nullopt;
  return InputOfOption(option.substr(2));
}

// Besides the inputs' own options; --csv takes an optional value and --check none.
constexpr std::array<std::string_view, 5> kValueOptions{"--topology", "--decimal-mark", "--format", "--sweep",
                                                        "--max-flux"};

bool TakesValue(std::string_view name) {
  return std::find(kValueOptions.begin(), kValueOptions.end(), name) != kValueOptions.end() ||
         InputIndexOfOption(name).has_value();
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const char* const> args) {
  CommandLine line;
  bool csvSweep = false;
  std::optional<OutputFormat> format;
  std::optional<std::string_view> firstDesignOption;  // an option that sets part of one design
  std::vector<std::string_view> given;  // every option seen, for refusing repeats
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
    const bool known = name == "--csv" || name == "--check" || TakesValue(name);
    if (!known) return Usage("unknown option " + Quoted(arg));
    // A repeated option would silently let the last one win; --sweep is checked per NAME.
    if (name != "--sweep") {
      if (std::find(given.begin(), given.end(), name) != given.end()) {
        return Usage(std::string(name) + " is given twice");
      }
      given.push_back(name);
    }

    if (name == "--csv") {
      csvSweep = true;
      if (inlineValue) {
        line.csvFile = *inlineValue;
      } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
        line.csvFile = args[++i];
      }
      continue;
    }
    if (name == "--check") {
      if (inlineValue) return Usage("--check takes no value");
      line.check = true;
      continue;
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
      // Any other mark would make numbers ambiguous with the signs, exponents and separators
      // around them.
      if (value != "." && value != ",") return Usage("--decimal-mark takes '.' or ',', not " + Quoted(value));
      line.decimalMark = value[0];
    } else if (name == "--format") {
      format = FormatFromName(value);
      if (!format) return Usage("unknown format " + Quoted(value) + " (expected text, csv, json or jsonl)");
    } else if (name == "--max-flux") {
      line.maxFluxText = value;
    } else if (name == "--topology") {
      const std::optional<Topology> topology = TopologyFromName(value);
      if (!topology) {
        return Usage("unknown topology " + Quoted(value) + " (expected " + AcceptedTopologyNames() + ")");
      }
      line.topology = *topology;
      if (!firstDesignOption) firstDesignOption = name;
    } else if (name == "--sweep") {
      auto parsed = ParseSweepAxis(value);
      if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return Usage("--sweep " + Quoted(value) + " " + *problem);
      }
      SweepAxis& axis = std::get<SweepAxis>(parsed);
      for (const SweepAxis& earlier : line.sweeps) {
        if (earlier.name == axis.name) return Usage("--sweep " + axis.name + " is given twice");
      }
      line.sweeps.push_back(std::move(axis));
    } else {
      const int input = *InputIndexOfOption(name);
      line.texts[input] = value;
      inputGiven[input] = true;
      if (!firstDesignOption) firstDesignOption = name;
    }
  }

  if (csvSweep && !line.sweeps.empty()) return Usage("--sweep cannot be combined with --csv");
  if (csvSweep) {
    // The designs of a sweep come from its rows; a topology or input given here would be
    // silently ignored, which is worse than refusing it.
    if (firstDesignOption) return Usage(std::string(*firstDesignOption) + " cannot be combined with --csv");
    line.action = Action::Sweep;
  }
  if (!line.sweeps.empty()) {
    // A swept input given as an option too would have two values.
    for (const SweepAxis& axis : line.sweeps) {
      const bool alsoGiven = axis.input ? inputGiven[*axis.input]
                                        : std::find(given.begin(), given.end(), "--topology") != given.end();
      if (alsoGiven) return Usage("--sweep " + axis.name + " cannot be combined with --" + axis.name);
    }
    if (DesignCount(line.sweeps) == 0) {
      return Usage("the sweeps give more than " + std::to_string(kMaxSweepDesigns) + " designs");
    }
    line.action = Action::GeneratedSweep;
  }

  const bool sweep = line.action != Action::SingleDesign;
  line.format = format.value_or(sweep ? OutputFormat::Csv : OutputFormat::Text);
  const bool fits = sweep ? line.format == OutputFormat::Csv || line.format == OutputFormat::Jsonl
                          : line.format != OutputFormat::Jsonl;
  if (!fits) {
    return Usage("--format " + std::string(NameOf(line.format)) +
                 (sweep ? " is for one design; a sweep writes csv or jsonl"
                        : " is for sweeps; one design is written as text, csv or json"));
  }
  return line;
}

}  // namespace torvex::cli
