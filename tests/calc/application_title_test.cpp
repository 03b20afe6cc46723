// The application title derived from the program file's name.
#include <gtest/gtest.h>

#include <string>

#include "application_title.h"

namespace torvex {
namespace {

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

}  // namespace
}  // namespace torvex
