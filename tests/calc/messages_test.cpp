// The error display's full-stop rule, the application title and the decimal mark fallback.
#include <gtest/gtest.h>

#include <string>

#include "application_title.h"
#include "decimal_mark.h"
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

TEST(ErrorClasses, FormATreeUnderException) {
  const EOverflow overflow;
  const EMathError& math = overflow;
  const EExternal& external = math;
  const Exception& base = external;
  EXPECT_EQ(base.Message(), "Floating point overflow");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EConvertError(" 1 x").Message(), "' 1 x' is not a valid floating point value");
}

TEST(ApplicationTitleFromPath, FileNameToFirstDotWithTheRestInLowerCase) {
  const struct {
    std::string path, title;
  } cases[] = {
      {"/usr/bin/torvex", "torvex"},          {"TORVEX.EXE", "Torvex"},
      {"/opt/CALC.V2.EXE", "Calc"},           {"build/release/ui/Torvex", "Torvex"},
      {"/home/a.b/tOrVeX", "torvex"},         {"", ""},
      {"/x/.hidden", ""},                     {"/x/变压器CALC", "变压器calc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;
}

TEST(DecimalMarkFromSymbol, FirstSingleByteCharacterOrPoint) {
  EXPECT_EQ(DecimalMarkFromSymbol("."), '.');
  EXPECT_EQ(DecimalMarkFromSymbol(","), ',');
  EXPECT_EQ(DecimalMarkFromSymbol(""), '.');
  EXPECT_EQ(DecimalMarkFromSymbol("\xD9\xAB"), '.');  // Arabic decimal separator
}

}  // namespace
}  // namespace torvex
