// The strict JSON reader: what it takes (every escape, surrogate pairs, the number grammar) and
// where it stops on each kind of fault, by line and column.
#include "json_string.h"
#include "json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "test_names.h"

namespace torvex {
namespace {

struct StringCase {
  std::string name;
  std::string json;      // a JSON string literal
  std::string expected;  // its characters as UTF-8
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class JsonStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, DecodeToTheirCharacters) {
  auto read = ReadJson(GetParam().json);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(read)) << std::get<JsonFault>(read).message;
  const JsonValue& value = std::get<JsonValue>(read);
  EXPECT_EQ(value.kind, JsonValue::Kind::String);
  EXPECT_EQ(value.text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, JsonStrings,
    ::testing::Values(StringCase{"Plain", R"("12,5")", "12,5"},
                      StringCase{"ShortEscapes", R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
                      StringCase{"UnicodeEscapeBothCases", R"("\u00e9\u00C9")", "\xC3\xA9\xC3\x89"},
                      StringCase{"NulByEscape", R"("a\u0000b")", std::string("a\0b", 3)},
                      StringCase{"SurrogatePair", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
                      StringCase{"RawUtf8", "\"\xE2\x80\xAF\xF0\x9F\x98\x80\"", "\xE2\x80\xAF\xF0\x9F\x98\x80"},
                      StringCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF\"x\"", "x"}),
    CaseName());

struct FaultCase {
  std::string name;
  std::string json;
  std::size_t line;
  std::size_t column;
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class JsonFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(JsonFaults, StopAtTheFirstFault) {
  auto read = ReadJson(GetParam().json);
  ASSERT_TRUE(std::holds_alternative<JsonFault>(read));
  const JsonFault& fault = std::get<JsonFault>(read);
  EXPECT_EQ(fault.position.line, GetParam().line);
  EXPECT_EQ(fault.position.column, GetParam().column);
  EXPECT_EQ(fault.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, JsonFaults,
    ::testing::Values(
        FaultCase{"Empty", "", 1, 1, "the text holds no JSON value"},
        FaultCase{"TruncatedObject", "{\n  \"a\": \"b\"", 2, 11, "the text ends inside an object: expected ',' or '}'"},
        FaultCase{"TruncatedString", "{\"a\": \"bc", 1, 10, "the text ends inside a string: its closing '\"' is missing"},
        FaultCase{"TrailingComma", "{\"a\": 1,\n}", 2, 1, "a comma before '}': a member is missing after it"},
        FaultCase{"TrailingCommaInArray", "[1,]", 1, 4, "a comma before ']': an item is missing after it"},
        FaultCase{"SingleQuotes", "{'a': 1}", 1, 2, "expected a key in double quotes, found '''"},
        FaultCase{"DuplicateKey", "{\"a\": 1,\n \"a\": 2}", 2, 2, "the key \"a\" appears twice in one object"},
        FaultCase{"SecondValue", "{} {}", 1, 4, "expected the end of the text after the value, found '{'"},
        FaultCase{"LeadingZero", "[01]", 1, 3, "a number may not have a leading zero"},
        FaultCase{"PlusSign", "[+1]", 1, 2,
                  "expected a value (an object, array, string, number, true, false or null), found '+'"},
        FaultCase{"BareDecimalPoint", "[1.]", 1, 4, "expected a digit after the decimal point, found ']'"},
        FaultCase{"EmptyExponent", "[1e]", 1, 4, "expected a digit in the exponent, found ']'"},
        FaultCase{"NaN", "[NaN]", 1, 2,
                  "expected a value (an object, array, string, number, true, false or null), found 'N'"},
        FaultCase{"MisspelledLiteral", "[nul]", 1, 2,
                  "expected a value (an object, array, string, number, true, false or null), found 'n'"},
        FaultCase{"RawLineBreakInString", "[\"a\nb\"]", 1, 4, "a line break inside a string: is its closing '\"' missing?"},
        FaultCase{"RawTabInString", "[\"a\tb\"]", 1, 4, "a control character U+0009 inside a string: write it as an escape"},
        FaultCase{"UnknownEscape", R"(["a\x"])", 1, 4,
                  "an unknown escape \\x (JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t and \\uXXXX)"},
        FaultCase{"ShortUnicodeEscape", R"(["\u12"])", 1, 7, "a \\u escape needs four hexadecimal digits, found '\"'"},
        FaultCase{"LoneHighSurrogate", R"(["\uD83D"])", 1, 3,
                  "\\uD83D is the first half of a surrogate pair without its second"},
        FaultCase{"HighSurrogateThenLetter", R"(["\uD83D\u0041"])", 1, 3,
                  "\\uD83D is the first half of a surrogate pair without its second"},
        FaultCase{"LoneLowSurrogate", R"(["\uDE00"])", 1, 3,
                  "\\uDE00 is the second half of a surrogate pair without its first"},
        // Columns count characters, not bytes: "é" is one.
        FaultCase{"OverlongUtf8", "[\"\xC3\xA9\xC0\xAF\"]", 1, 4, "malformed UTF-8 inside a string"},
        FaultCase{"EncodedSurrogate", "[\"\xED\xA0\x80\"]", 1, 3, "malformed UTF-8 inside a string"},
        FaultCase{"BeyondUnicode", "[\"\xF4\x90\x80\x80\"]", 1, 3, "malformed UTF-8 inside a string"},
        FaultCase{"CutShortUtf8", "[\"\xE2\x82\"]", 1, 3, "malformed UTF-8 inside a string"},
        FaultCase{"Latin1OutsideString", "\xE9", 1, 1,
                  "expected a value (an object, array, string, number, true, false or null), found a byte that is "
                  "not UTF-8"},
        // Beyond the BMP the code point keeps its fifth digit (it once read U+F600).
        FaultCase{"EmojiOutsideString", "[\xF0\x9F\x98\x80]", 1, 2,
                  "expected a value (an object, array, string, number, true, false or null), found U+1F600 (beyond "
                  "the BMP)"},
        FaultCase{"TooDeep", std::string(33, '[') + std::string(33, ']'), 1, 33,
                  "objects and arrays are nested more than 32 deep"}),
    CaseName());

TEST(JsonText, TakesNestingUpToTheLimit) {
  EXPECT_TRUE(std::holds_alternative<JsonValue>(ReadJson(std::string(32, '[') + std::string(32, ']'))));
}

TEST(JsonText, RefusesTextsOverTheSizeLimit) {
  const std::string padded = "[1]" + std::string(kMaxJsonBytes, ' ');
  auto read = ReadJson(padded);
  ASSERT_TRUE(std::holds_alternative<JsonFault>(read));
  EXPECT_EQ(std::get<JsonFault>(read).message, "the text is longer than 1048576 bytes");
}

TEST(JsonText, KeepsNumbersAndMembersAsWritten) {
  auto read = ReadJson(R"({"b": -0.5e+3, "a": [true, false, null]})");
  ASSERT_TRUE(std::holds_alternative<JsonValue>(read));
  const JsonValue& value = std::get<JsonValue>(read);
  ASSERT_EQ(value.members.size(), 2u);
  EXPECT_EQ(value.members[0].key, "b");
  EXPECT_EQ(value.members[0].value.text, "-0.5e+3");
  const JsonValue* array = value.Find("a");
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->items.size(), 3u);
  EXPECT_EQ(array->items[0].kind, JsonValue::Kind::True);
  EXPECT_EQ(array->items[1].kind, JsonValue::Kind::False);
  EXPECT_EQ(array->items[2].kind, JsonValue::Kind::Null);
  EXPECT_EQ(array->position.line, 1u);
  EXPECT_EQ(array->position.column, 21u);
}

// The quoting is checked against an independent reader; malformed bytes become U+FFFD.
TEST(JsonText, QuotesAnyBytesAsJsonThatAnotherReaderAccepts) {
  const struct {
    std::string bytes;
    std::string decoded;
  } cases[] = {
      {"plain", "plain"},
      {"\"\\\n\t\x01\x7F\b\f", "\"\\\n\t\x01\x7F\b\f"},
      {"\xC2\x85\xC2\x9B", "\xC2\x85\xC2\x9B"},  // C1 controls, escaped
      {"\xC3\xA9\xF0\x9F\x98\x80", "\xC3\xA9\xF0\x9F\x98\x80"},
      {"a\xFF" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string quoted;
    AppendJsonString(quoted, c.bytes);
    EXPECT_EQ(nlohmann::json::parse(quoted).get<std::string>(), c.decoded) << quoted;
    auto read = ReadJson(quoted);
    ASSERT_TRUE(std::holds_alternative<JsonValue>(read)) << quoted;
    EXPECT_EQ(std::get<JsonValue>(read).text, c.decoded);
  }
}

}  // namespace
}  // namespace torvex
