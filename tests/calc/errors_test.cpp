// The messages of the error classes and the error display's full-stop rule.
#include <gtest/gtest.h>

#include <string>

#include "errors.h"

namespace torvex {
namespace {

TEST(ErrorDisplayText, AppendsAFullStopAfterCharactersSortingAfterIt) {
  const struct {
    std::string message, shown;
  } cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
      {"done.", "done."},        {"stop!", "stop!"},     {"(x)", "(x)"},   {"a,", "a,"},
      {"trailing ", "trailing "}, {"why?", "why?."},      {"42", "42."},    {"", ""},
      {"请重新输入", "请重新输入."}, {"a/", "a/."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
}

TEST(ErrorMessages, AreTheTextsTheErrorDisplayShows) {
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
  EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EConvertError(" 1 x").Message(), "' 1 x' is not a valid floating point value");
}

}  // namespace
}  // namespace torvex
