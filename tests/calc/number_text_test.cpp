#include <gtest/gtest.h>
#include "number_text.h"
#include "topology.h"
#include "calculate_command.h"
#include <cstdio>
using namespace torvex;
TEST(Smoke, Print) {
  InputTexts t{"85","265","50","100","4","0.4","0.2","0.45","0.5","0.8"};
  for (int item=0; item<3; ++item) {
    auto o = RunCalculateCommand(t, item, '.');
    auto& s = std::get<SlotTexts>(o);
    for (auto& x: s) printf("%s|", x ? x->c_str() : "<untouched>");
    printf("\n");
  }
  InputTexts f{"85","265","100","100","4","0.4","0.2","0.45","0.8","0.85"};
  for (int item=0; item<3; ++item) {
    auto o = RunCalculateCommand(f, item, '.');
    auto& s = std::get<SlotTexts>(o);
    for (auto& x: s) printf("%s|", x ? x->c_str() : "<untouched>");
    printf("\n");
  }
  for (double v : {253.0, 0.45, 1.0/3, 0.1+0.2, 220*1.15, 0.0001, 0.00001, 1234567890123456.0, 99999999999999.98, 999999999999999.5, 1e15, 1e100, 1.7976931348623157e308, 4.9406564584124654e-324, 546.5880963301355, 0.0000123456789012346, 0x1p-877, 9.99e-265})
    printf("%s\n", FormatNumber(v, '.').c_str());
}
