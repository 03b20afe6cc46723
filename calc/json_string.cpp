// Quoting any bytes as a JSON string, for every JSON the programs write.
#include "json_string.h"

#include <array>

#include "utf8.h"

namespace torvex {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

void AppendUnicodeEscape(std::string& out, char32_t codePoint) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[(codePoint >> 4) & 0x0F];
  out += kHex[codePoint & 0x0F];
}

// Printable ASCII other than the quote and the backslash: the bulk of every text written,
// copied in one go. A table, since this test runs for every byte of every string.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

bool IsPlain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
  out += '"';
  for (std::size_t position = 0; position < bytes.size();) {
    std::size_t plainEnd = position;
    while (plainEnd < bytes.size() && IsPlain(bytes[plainEnd])) ++plainEnd;
    if (plainEnd > position) {
      out += bytes.substr(position, plainEnd - position);
      position = plainEnd;
      continue;
    }
    const Utf8Character character = ReadUtf8(bytes, position);
    const char32_t c = character.codePoint;
    if (!character.wellFormed) {
      out += kReplacementCharacter;
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      AppendUnicodeEscape(out, c);
    } else {
      out += bytes.substr(position, character.length);
    }
    position += character.length;
  }
  out += '"';
}

}  // namespace torvex
