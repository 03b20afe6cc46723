#include "echoed_text.h"

#include "utf8.h"

namespace torvex {
namespace {

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string EchoedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const Utf8Character character = ReadUtf8(text, position);
    if (character.wellFormed && !IsControl(character.codePoint)) {
      out += text.substr(position, character.length);
    } else {
      for (std::size_t i = 0; i < character.length; ++i) {
        AppendEscaped(out, static_cast<unsigned char>(text[position + i]));
      }
    }
    position += character.length;
  }
  return out;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal + a temporary string.
std::string QuotedEcho(std::string_view text) {
  std::string quoted = "'";
  quoted += EchoedText(text);
  quoted += '\'';
  return quoted;
}

}  // namespace torvex
