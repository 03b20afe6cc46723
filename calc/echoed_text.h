// User text quoted back in a message on the terminal, made harmless first.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// Well-formed printable UTF-8 (Chinese included) is kept as it is. Control characters (C0,
// DEL, and C1 written in UTF-8) and bytes that are not well-formed UTF-8 are written as \xHH
// per byte, so an escape sequence in an argument or a file name cannot reach the terminal:
// ESC shows as \x1B. A backslash stays a single backslash; the escapes are for reading, not
// for reversing.
std::string EchoedText(std::string_view text);

// EchoedText between single quotes, as messages quote what the user gave: 'abc'.
std::string QuotedEcho(std::string_view text);

}  // namespace torvex
