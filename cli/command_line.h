// What the user asked for on the command line, or why it cannot be understood.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "design_inputs.h"
#include "topology.h"

namespace torvex::cli {

enum class Action { Help, Version, SingleDesign, Sweep };

struct CommandLine {
  Action action = Action::SingleDesign;
  std::optional<char> decimalMark;  // nullopt: the user's locale decides
  // One design. A box whose option was not given stays empty, as an untouched box would.
  Topology topology = Topology::Flyback;
  InputTexts texts{};
  // A sweep: the CSV file, "-" for standard input.
  std::string csvFile = "-";
};

struct UsageError {
  std::string message;
};

// args are the arguments after the program name; the views in the result point into them.
std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const char* const> args);

}  // namespace torvex::cli
