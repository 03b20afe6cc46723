// A saved design file's text changed in one place, as the tests of damaged files make them.
#pragma once

#include <string>
#include <string_view>

namespace torvex::testing {

// text with the first occurrence of what replaced by with; text itself when what is empty.
inline std::string WithReplaced(std::string text, std::string_view what, std::string_view with) {
  if (!what.empty()) text.replace(text.find(what), what.size(), with);
  return text;
}

// text with a "build" member of the given JSON added as its object's last.
inline std::string WithBuildMember(std::string text, std::string_view build) {
  text.insert(text.rfind('}'), std::string(",\n\"build\": ") + std::string(build));
  return text;
}

}  // namespace torvex::testing
