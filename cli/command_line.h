// What the user asked for on the command line, or why it cannot be understood.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design_inputs.h"
#include "output_format.h"
#include "sweep_axis.h"
#include "topology.h"

namespace torvex::cli {

enum class Action { Help, Version, SingleDesign, Sweep, GeneratedSweep };

struct CommandLine {
  Action action = Action::SingleDesign;
  std::optional<char> decimalMark;  // nullopt: the user's locale decides
  OutputFormat format = OutputFormat::Text;  // Csv by default for sweeps
  // One design, and the fixed inputs of a generated sweep. A box whose option was not given
  // stays empty, as an untouched box would.
  Topology topology = Topology::Flyback;
  InputTexts texts{};
  // A sweep: the CSV file, "-" for standard input.
  std::string csvFile = "-";
  // A generated sweep, in the order given: the last varies fastest.
  std::vector<SweepAxis> sweeps;
  // The design checks. --max-flux is read with the decimal mark, which is known only later.
  std::optional<std::string_view> maxFluxText;
  bool check = false;
};

struct UsageError {
  std::string message;
};

// args are the arguments after the program name; the views in the result point into them.
// Every option may be given once (--sweep once per NAME); --decimal-mark is "." or ",".
std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const char* const> args);

}  // namespace torvex::cli
