// A strict reader of JSON text (RFC 8259) into a tree, and the quoting of strings for writing
// it: the design file's own JSON, with no dependency outside the standard library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvex {

// Where a value or a fault starts: the line (LF ends a line) and the column in characters,
// both from 1.
struct JsonPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, False, True, Number, String, Array, Object };
  Kind kind = Kind::Null;
  JsonPosition position;
  std::string text;  // a string's characters as UTF-8, a number exactly as written
  std::vector<JsonValue> items;                             // an array's
  std::vector<JsonMember> members;  // an object's, in the order written

  // The member named, or nullptr.
  const JsonValue* Find(std::string_view name) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

struct JsonFault {
  JsonPosition position;
  std::string message;         // "the text ends inside an object", for torvex-calc
  std::string chineseMessage;  // "文本在一个对象内部就结束了", the same for the windows
};

// Nothing a design needs comes close to these; they bound the memory and the recursion that
// a hostile text can cost.
inline constexpr std::size_t kMaxJsonBytes = 1 << 20;
inline constexpr int kMaxJsonDepth = 32;

// The one value of text: whitespace around it, nothing else after it. Refuses, at the first
// fault: malformed UTF-8 anywhere (overlong forms, surrogates, beyond U+10FFFF); a control
// character inside a string; an unknown escape, a lone or reversed surrogate in \u escapes;
// numbers outside the grammar (a leading zero, "+1", "1.", ".5", NaN); duplicate keys in one
// object; texts longer than kMaxJsonBytes and nesting deeper than kMaxJsonDepth. A UTF-8 byte
// order mark at the very start is skipped, as the RFC allows.
std::variant<JsonValue, JsonFault> ReadJson(std::string_view text);


}  // namespace torvex
