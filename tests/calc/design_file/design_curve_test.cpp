// The build sheet's curve without a window: each design of a range is calculated from the short
// exact text of its point, written with the window's decimal mark.
#include "design_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "number_text.h"
#include "worked_examples.h"

namespace torvex {
namespace {

// The flyback worked example typed with the decimal mark.
DesignFile FlybackExample(char decimalMark) {
  DesignFile file;
  file.topology = "flyback";
  for (int i = 0; i < kInputCount; ++i) {
    file.inputs[i] = std::string(examples::kFlyback.inputs[i]);
    std::replace(file.inputs[i].begin(), file.inputs[i].end(), '.', decimalMark);
  }
  return file;
}

TEST(DesignCurve, DesignsAreCalculatedFromTheTextsOfTheirPoints) {
  struct Case {
    const char* name;
    bool logarithmic;
    char decimalMark;
    std::vector<std::string> texts;  // of the designs' frequency, in kHz
  };
  const Case cases[] = {
      // Once 50 + 100 × 27 ÷ 49, written "102.040816326531".
      {"linear_on_its_step", false, ',', {"50", "52,5", "55", "57,5", "60"}},
      {"logarithmic_in_three_digits", true, '.', {"50", "65.8", "86.6", "114", "150"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveRequest request;
    request.input = 3;  // the frequency
    request.from = ExactDecimal{50, 0};
    request.to = ExactDecimal{150, 0};
    request.points = c.logarithmic ? 5 : 50;
    request.logarithmic = c.logarithmic;
    request.figures = {CurveFigure{"Turns", "", ""}};
    const std::vector<CurveDesign> designs = SweepCurve(FlybackExample(c.decimalMark), request, c.decimalMark);
    ASSERT_EQ(designs.size(), c.logarithmic ? 5u : 41u);
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const CurveDesign& design = designs[i];
      EXPECT_EQ(design.xText, c.texts[i]);
      EXPECT_EQ(design.x, static_cast<double>(ParseNumber(c.texts[i], c.decimalMark)));
      // Turns = UdcMin × Ton ÷ (100 × ΔB × Ae) with Ton = 1000 × Dmax ÷ f: 97.75 × 450 ÷ (10 f).
      ASSERT_TRUE(design.values.at(0));
      EXPECT_NEAR(*design.values[0], 97.75 * 450 / (10 * design.x), 1e-9);
    }
    EXPECT_EQ(designs.back().xText, "150");
  }
}

}  // namespace
}  // namespace torvex
