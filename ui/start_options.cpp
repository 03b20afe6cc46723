// Reading the program's own options.
#include "start_options.h"

#include <string_view>

namespace torvex {

std::variant<StartOptions, std::string> ReadStartOptions(std::span<const char* const> args) {
  StartOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::optional<std::string>* value = arg == "--design" ? &options.design : arg == "--report" ? &options.report : nullptr;
    if (arg == "--build-sheet") {
      options.buildSheet = true;
    } else if (value) {
      if (*value) return std::string(arg) + " is given twice";
      if (i + 1 >= args.size() || std::string_view(args[i + 1]).empty()) return std::string(arg) + " needs a file name";
      *value = args[++i];
    }
  }
  if (options.report && !options.design) return "--report needs --design FILE: the design to report";
  return options;
}

}  // namespace torvex
