// JSON strings as the programs write them: design files, records and charts' data alike.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// Appends a quoted JSON string for any bytes. '"', '\\' and the control characters U+0000 to
// U+001F are escaped (\n, \t ... where JSON has a short form, \u00XX otherwise); DEL and the
// C1 controls are escaped as \u007F..\u009F, so that no escape sequence reaches a terminal
// either. Every byte that is not part of well-formed UTF-8 becomes U+FFFD, the replacement
// character, one per byte: the output is always valid UTF-8 and valid JSON, and a reader can
// see where the input was malformed.
void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace torvex
