// Application title rule.
#include "application_title.h"

namespace torvex {

std::string ApplicationTitleFromPath(std::string_view programPath) {
  if (const auto slash = programPath.find_last_of('/'); slash != std::string_view::npos) {
    programPath.remove_prefix(slash + 1);
  }
  std::string title(programPath.substr(0, programPath.find('.')));
  // Only ASCII letters change case: bytes of a multi-byte character are left whole.
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

}  // namespace torvex
