// The title that dialogs and the error display carry, derived from the program file's path.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// "/usr/bin/TORVEX.BIN" gives "Torvex": the file name up to its first ".", with every
// character after the first in lower case.
std::string ApplicationTitleFromPath(std::string_view programPath);

}  // namespace torvex
