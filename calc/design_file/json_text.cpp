// The reader walks the text once, keeping line and column as it goes, and stops at the first
// fault with a message that names what it found and what it expected, in English for torvex-calc
// and in Chinese for the windows: both are written at each fault, so neither can be forgotten.
#include "json_text.h"

#include <cstdio>
#include <unordered_set>

#include "utf8.h"

namespace torvex {
namespace {

// The length of the well-formed UTF-8 sequence at text[at] with its code point; 0 for anything
// else.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, char32_t& codePoint) {
  const Utf8Character character = ReadUtf8(text, at);
  if (!character.wellFormed) return 0;
  codePoint = character.codePoint;
  return character.length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// At least four hexadecimal digits, as U+ and \u write them; a code point beyond the BMP has five
// or six.
std::string Hex4(unsigned value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04X", value);
  return digits;
}

struct Fault {
  JsonPosition position;
  std::string message;
  std::string chineseMessage;
};

// What stands at the reader, said in both languages: "'x'" after "found", and the whole
// clause after the comma in Chinese, "却遇到 'x'" or "文本却已结束".
struct Sighting {
  std::string english;
  std::string chinese;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  JsonValue Document() {
    if (text_.size() > kMaxJsonBytes) {
      throw Fault{{1, 1},
                  "the text is longer than " + std::to_string(kMaxJsonBytes) + " bytes",
                  "文本超过 " + std::to_string(kMaxJsonBytes) + " 字节"};
    }
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    SkipWhitespace();
    if (AtEnd()) Fail("the text holds no JSON value", "文本中没有 JSON 值");
    JsonValue value = Value(0);
    SkipWhitespace();
    if (!AtEnd()) FailFound("expected the end of the text after the value", "值之后应为文本末尾");
    return value;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  // Moves past one byte; a column is a character, so continuation bytes do not count.
  void Advance() {
    const auto byte = static_cast<unsigned char>(text_[at_++]);
    if (byte == '\n') {
      ++position_.line;
      position_.column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++position_.column;
    }
  }

  [[noreturn]] void Fail(std::string message, std::string chineseMessage) const {
    throw Fault{position_, std::move(message), std::move(chineseMessage)};
  }
  [[noreturn]] void FailAt(JsonPosition position, std::string message, std::string chineseMessage) const {
    throw Fault{position, std::move(message), std::move(chineseMessage)};
  }
  // "expected X, found Y": what was expected, then what stands at the reader instead.
  [[noreturn]] void FailFound(std::string_view expected, std::string_view chineseExpected) const {
    const Sighting found = Found();
    Fail(std::string(expected) + ", found " + found.english, std::string(chineseExpected) + ", " + found.chinese);
  }

  Sighting Found() const {
    if (AtEnd()) return {"the end of the text", "文本却已结束"};
    const auto byte = static_cast<unsigned char>(Peek());
    if (byte > 0x20 && byte < 0x7F) {
      const std::string quoted = std::string("'") + Peek() + "'";
      return {quoted, "却遇到 " + quoted};
    }
    char32_t codePoint = 0;
    if (Utf8SequenceAt(text_, at_, codePoint) == 0) return {"a byte that is not UTF-8", "却遇到一个不属于 UTF-8 的字节"};
    const std::string code = "U+" + Hex4(static_cast<unsigned>(codePoint));
    if (codePoint > 0xFFFF) return {code + " (beyond the BMP)", "却遇到 " + code + " (基本多文种平面之外)"};
    return {code, "却遇到 " + code};
  }

  void SkipWhitespace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) Advance();
  }

  JsonValue Value(int depth) {
    JsonValue value;
    value.position = position_;
    switch (Peek()) {
      case '{': Object(value, depth + 1); break;
      case '[': Array(value, depth + 1); break;
      case '"':
        value.kind = JsonValue::Kind::String;
        value.text = String();
        break;
      case 't': Literal("true"); value.kind = JsonValue::Kind::True; break;
      case 'f': Literal("false"); value.kind = JsonValue::Kind::False; break;
      case 'n': Literal("null"); value.kind = JsonValue::Kind::Null; break;
      default:
        if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
          value.kind = JsonValue::Kind::Number;
          value.text = Number();
          break;
        }
        FailFound("expected a value (an object, array, string, number, true, false or null)",
                  "应为一个值 (对象, 数组, 字符串, 数字, true, false 或 null)");
    }
    return value;
  }

  void Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) {
      FailFound("expected a value (an object, array, string, number, true, false or null)",
                "应为一个值 (对象, 数组, 字符串, 数字, true, false 或 null)");
    }
    for (std::size_t i = 0; i < word.size(); ++i) Advance();
  }

  void Enter(int depth) const {
    if (depth > kMaxJsonDepth) {
      Fail("objects and arrays are nested more than " + std::to_string(kMaxJsonDepth) + " deep",
           "对象与数组的嵌套超过 " + std::to_string(kMaxJsonDepth) + " 层");
    }
  }

  void Object(JsonValue& value, int depth) {
    Enter(depth);
    value.kind = JsonValue::Kind::Object;
    Advance();  // {
    SkipWhitespace();
    if (!AtEnd() && Peek() == '}') {
      Advance();
      return;
    }
    std::unordered_set<std::string> keys;
    for (;;) {
      if (AtEnd()) Fail("the text ends inside an object", "文本在一个对象内部就结束了");
      if (Peek() == '}') Fail("a comma before '}': a member is missing after it", "'}' 之前多了逗号: 逗号之后缺少成员");
      if (Peek() != '"') FailFound("expected a key in double quotes", "应为双引号括起的键");
      const JsonPosition keyPosition = position_;
      std::string key = String();
      if (!keys.insert(key).second) {
        FailAt(keyPosition, "the key \"" + key + "\" appears twice in one object",
               "键 \"" + key + "\" 在同一个对象中出现了两次");
      }
      SkipWhitespace();
      if (AtEnd() || Peek() != ':') {
        FailFound("expected ':' after the key \"" + key + "\"", "键 \"" + key + "\" 之后应为 ':'");
      }
      Advance();
      SkipWhitespace();
      if (AtEnd()) Fail("the text ends before the value of \"" + key + "\"", "文本在 \"" + key + "\" 的值之前就结束了");
      JsonValue member = Value(depth);
      value.members.push_back({std::move(key), std::move(member)});
      SkipWhitespace();
      if (AtEnd()) Fail("the text ends inside an object: expected ',' or '}'", "文本在一个对象内部就结束了: 应为 ',' 或 '}'");
      if (Peek() == '}') {
        Advance();
        return;
      }
      if (Peek() != ',') FailFound("expected ',' or '}' after a member of the object", "对象的成员之后应为 ',' 或 '}'");
      Advance();
      SkipWhitespace();
    }
  }

  void Array(JsonValue& value, int depth) {
    Enter(depth);
    value.kind = JsonValue::Kind::Array;
    Advance();  // [
    SkipWhitespace();
    if (!AtEnd() && Peek() == ']') {
      Advance();
      return;
    }
    for (;;) {
      if (AtEnd()) Fail("the text ends inside an array", "文本在一个数组内部就结束了");
      if (Peek() == ']') Fail("a comma before ']': an item is missing after it", "']' 之前多了逗号: 逗号之后缺少一项");
      value.items.push_back(Value(depth));
      SkipWhitespace();
      if (AtEnd()) Fail("the text ends inside an array: expected ',' or ']'", "文本在一个数组内部就结束了: 应为 ',' 或 ']'");
      if (Peek() == ']') {
        Advance();
        return;
      }
      if (Peek() != ',') FailFound("expected ',' or ']' after an item of the array", "数组的一项之后应为 ',' 或 ']'");
      Advance();
      SkipWhitespace();
    }
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written: the design file holds no
  // number that a double would have to carry.
  std::string Number() {
    const std::size_t start = at_;
    const auto digits = [this](std::string_view where, std::string_view chineseWhere) {
      if (AtEnd() || Peek() < '0' || Peek() > '9') {
        FailFound("expected a digit " + std::string(where), std::string(chineseWhere) + "应为数字 0-9");
      }
      while (!AtEnd() && Peek() >= '0' && Peek() <= '9') Advance();
    };
    if (Peek() == '-') Advance();
    if (!AtEnd() && Peek() == '0') {
      Advance();
      if (!AtEnd() && Peek() >= '0' && Peek() <= '9') Fail("a number may not have a leading zero", "数值不能有前导零");
    } else {
      digits("in the number", "数值中");
    }
    if (!AtEnd() && Peek() == '.') {
      Advance();
      digits("after the decimal point", "小数点之后");
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      Advance();
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) Advance();
      digits("in the exponent", "指数中");
    }
    return std::string(text_.substr(start, at_ - start));
  }

  unsigned HexQuad() {
    unsigned value = 0;
    for (int digit = 0; digit < 4; ++digit) {
      if (AtEnd()) Fail("the text ends inside a \\u escape", "文本在一个 \\u 转义序列内部就结束了");
      const char c = Peek();
      unsigned nibble;
      if (c >= '0' && c <= '9') {
        nibble = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        nibble = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        nibble = c - 'A' + 10;
      } else {
        FailFound("a \\u escape needs four hexadecimal digits", "\\u 转义序列需要四位十六进制数字");
      }
      value = value * 16 + nibble;
      Advance();
    }
    return value;
  }

  std::string String() {
    Advance();  // "
    std::string text;
    for (;;) {
      if (AtEnd()) {
        Fail("the text ends inside a string: its closing '\"' is missing", "文本在一个字符串内部就结束了: 缺少结尾的 '\"'");
      }
      const auto byte = static_cast<unsigned char>(Peek());
      if (byte == '"') {
        Advance();
        return text;
      }
      if (byte == '\n') {
        Fail("a line break inside a string: is its closing '\"' missing?", "字符串内部有换行: 是否缺少结尾的 '\"'?");
      }
      if (byte < 0x20) {
        Fail("a control character U+" + Hex4(byte) + " inside a string: write it as an escape",
             "字符串内部有控制字符 U+" + Hex4(byte) + ": 请写成转义序列");
      }
      if (byte == '\\') {
        Escape(text);
        continue;
      }
      char32_t codePoint = 0;
      const std::size_t length = Utf8SequenceAt(text_, at_, codePoint);
      if (length == 0) Fail("malformed UTF-8 inside a string", "字符串内部有格式错误的 UTF-8");
      text.append(text_.substr(at_, length));
      for (std::size_t i = 0; i < length; ++i) Advance();
    }
  }

  void Escape(std::string& text) {
    const JsonPosition start = position_;
    Advance();  // backslash
    if (AtEnd()) Fail("the text ends inside an escape", "文本在一个转义序列内部就结束了");
    const char c = Peek();
    Advance();
    switch (c) {
      case '"': text += '"'; return;
      case '\\': text += '\\'; return;
      case '/': text += '/'; return;
      case 'b': text += '\b'; return;
      case 'f': text += '\f'; return;
      case 'n': text += '\n'; return;
      case 'r': text += '\r'; return;
      case 't': text += '\t'; return;
      case 'u': break;
      default: {
        const std::string escape = "\\" + (c > 0x20 && c < 0x7F ? std::string(1, c) : std::string("?"));
        FailAt(start, "an unknown escape " + escape + " (JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t and \\uXXXX)",
               "未知的转义序列 " + escape + " (JSON 只允许 \\\" \\\\ \\/ \\b \\f \\n \\r \\t 和 \\uXXXX)");
      }
    }
    const unsigned first = HexQuad();
    if (first >= 0xDC00 && first <= 0xDFFF) {
      FailAt(start, "\\u" + Hex4(first) + " is the second half of a surrogate pair without its first",
             "\\u" + Hex4(first) + " 是代理对的后一半, 却没有前一半");
    }
    if (first < 0xD800 || first > 0xDBFF) {
      AppendUtf8(text, first);
      return;
    }
    if (text_.substr(at_, 2) != "\\u") {
      FailAt(start, "\\u" + Hex4(first) + " is the first half of a surrogate pair without its second",
             "\\u" + Hex4(first) + " 是代理对的前一半, 却没有后一半");
    }
    Advance();
    Advance();
    const unsigned second = HexQuad();
    if (second < 0xDC00 || second > 0xDFFF) {
      FailAt(start, "\\u" + Hex4(first) + " is the first half of a surrogate pair without its second",
             "\\u" + Hex4(first) + " 是代理对的前一半, 却没有后一半");
    }
    AppendUtf8(text, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
  }

  std::string_view text_;
  std::size_t at_ = 0;
  JsonPosition position_;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
  for (const auto& [key, value] : members) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::variant<JsonValue, JsonFault> ReadJson(std::string_view text) {
  try {
    return Reader(text).Document();
  } catch (const Fault& fault) {
    return JsonFault{fault.position, fault.message, fault.chineseMessage};
  }
}


}  // namespace torvex
