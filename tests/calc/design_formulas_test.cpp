// The formulas a report shows for each topology's results: they evaluate, with the numbers they
// show, to the results the window shows, and their symbols follow the same shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "calculate_design.h"
#include "design_formulas.h"
#include "formula_reading.h"
#include "test_names.h"
#include "worked_examples.h"

namespace torvex {
namespace {

DesignCalculated Calculated(const InputTexts& texts, Topology topology, char decimalMark) {
  const DesignOutcome outcome = CalculateDesign(texts, topology, decimalMark);
  if (!std::holds_alternative<DesignCalculated>(outcome)) {
    ADD_FAILURE() << "the design is not calculated";
    return {topology, {}, {}};
  }
  return std::get<DesignCalculated>(outcome);
}

// Every formula, read with the numbers it shows, gives the result it shows, and writes its
// symbols with the same operators in the same places as its numbers.
void ExpectFormulasHold(const std::vector<ShownFormula>& formulas, char decimalMark) {
  for (const ShownFormula& f : formulas) {
    SCOPED_TRACE(f.caption + ": " + f.symbolic + " = " + f.numeric + " = " + f.result);
    EXPECT_TRUE(testing::AgreesWithShown(testing::EvaluateShown(f.numeric, decimalMark), f.result, decimalMark))
        << testing::EvaluateShown(f.numeric, decimalMark);
    EXPECT_EQ(testing::ShapeOf(f.symbolic, decimalMark), testing::ShapeOf(f.numeric, decimalMark));
    EXPECT_EQ(f.symbolic.find('{'), std::string::npos);
  }
}

struct WorkedCase {
  Topology topology;
  char decimalMark;

  friend void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << DescriptionOf(c.topology).name << " with '" << c.decimalMark << "'";
  }
};

std::string CaseNameOf(const ::testing::TestParamInfo<WorkedCase>& info) {
  return std::string(DescriptionOf(info.param.topology).name) + (info.param.decimalMark == ',' ? "Comma" : "Point");
}

class WorkedExampleFormulas : public ::testing::TestWithParam<WorkedCase> {};

// One formula under each caption the window shows a result under, in slot order, ending in
// exactly the text the window shows there.
TEST_P(WorkedExampleFormulas, ShowEveryResultTheWindowShows) {
  const auto& example = examples::kWorkedExamples[static_cast<std::size_t>(GetParam().topology)];
  const char mark = GetParam().decimalMark;
  InputTexts texts;
  std::array<std::string, kInputCount> typed;
  for (int i = 0; i < kInputCount; ++i) {
    typed[i] = mark == ',' ? examples::WithDecimalComma(example.inputs[i]) : std::string(example.inputs[i]);
    texts[i] = typed[i];
  }
  const DesignCalculated design = Calculated(texts, example.topology, mark);
  const std::vector<ShownFormula> formulas = ShownFormulas(example.topology, design.inputs, design.results, mark);

  std::vector<std::string> captions, results;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!example.results[slot] || example.results[slot]->empty()) continue;
    captions.emplace_back(example.captions[slot]);
    results.push_back(mark == ',' ? examples::WithDecimalComma(*example.results[slot])
                                  : std::string(*example.results[slot]));
  }
  std::vector<std::string> shownCaptions, shownResults;
  for (const ShownFormula& f : formulas) {
    shownCaptions.push_back(f.caption);
    shownResults.push_back(f.result);
  }
  EXPECT_EQ(shownCaptions, captions);
  EXPECT_EQ(shownResults, results);
  ExpectFormulasHold(formulas, mark);
}

INSTANTIATE_TEST_SUITE_P(Topologies, WorkedExampleFormulas,
                         ::testing::Values(WorkedCase{Topology::Flyback, '.'}, WorkedCase{Topology::Flyback, ','},
                                           WorkedCase{Topology::Forward, '.'}, WorkedCase{Topology::Forward, ','},
                                           WorkedCase{Topology::Bridge, '.'}, WorkedCase{Topology::Bridge, ','}),
                         CaseNameOf);

// The flyback's primary turns with the worked example's numbers, as a report prints them.
TEST(DesignFormulas, FlybackTurnsReadAsWrittenByHand) {
  const auto find = [](const std::vector<ShownFormula>& formulas) {
    return *std::ranges::find(formulas, std::string("初级匝数N(T)"), &ShownFormula::caption);
  };
  const DesignCalculated point = Calculated(examples::kFlyback.inputs, Topology::Flyback, '.');
  EXPECT_EQ(find(ShownFormulas(Topology::Flyback, point.inputs, point.results, '.')),
            (ShownFormula{"初级匝数N(T)", "UdcMin × Ton ÷ (100 × ΔB × Ae)", "97.75 × 4.5 ÷ (100 × 0.2 × 0.5)",
                          "43.9875", "turns"}));
  EXPECT_EQ(find(ShownFormulas(Topology::Flyback, point.inputs, point.results, ',')),
            (ShownFormula{"初级匝数N(T)", "UdcMin × Ton ÷ (100 × ΔB × Ae)", "97,75 × 4,5 ÷ (100 × 0,2 × 0,5)",
                          "43,9875", "turns"}));
}

// Designs far from the worked examples, where the shown numbers run to 15 digits or turn
// scientific, and every input takes part.
struct DesignCase {
  std::string name;
  InputTexts inputs;
};

class OtherDesignFormulas : public ::testing::TestWithParam<DesignCase> {};

TEST_P(OtherDesignFormulas, HoldForEveryTopology) {
  for (const TopologyDescription& topology : kTopologies) {
    SCOPED_TRACE(topology.name);
    const DesignCalculated design = Calculated(GetParam().inputs, topology.topology, '.');
    ExpectFormulasHold(ShownFormulas(topology.topology, design.inputs, design.results, '.'), '.');
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OtherDesignFormulas,
    ::testing::Values(
        DesignCase{"UnroundNumbers", {"93.7", "241.3", "77.7", "65.3", "3.3", "0.37", "0.17", "0.41", "0.83", "0.77"}},
        DesignCase{"TinyPowerAtHighFrequency",
                   {"1", "2", "0.001", "2500", "50", "1", "10", "0.5", "100", "1"}},
        DesignCase{"LargePowerAtLowFrequency",
                   {"4999", "5000", "10000", "0.001", "0.001", "0.001", "0.0001", "0.01", "0.01", "0.01"}}),
    CaseName());

// Each computed result has one formula, and no formula is kept for a result nobody shows.
TEST(DesignFormulas, OneFormulaPerComputedResult) {
  for (const TopologyDescription& topology : kTopologies) {
    std::vector<ResultField> shown, formulas;
    for (const ResultSlot& slot : topology.resultSlots) {
      if (slot.kind == SlotKind::Result) shown.push_back(slot.result);
    }
    for (const ResultFormula& formula : topology.formulas) formulas.push_back(formula.result);
    const auto byColumn = [](ResultField field) {
      return std::ranges::find(kResultColumns, field, &ResultColumn::field) - kResultColumns.begin();
    };
    std::ranges::sort(shown, {}, byColumn);
    std::ranges::sort(formulas, {}, byColumn);
    EXPECT_EQ(formulas, shown) << topology.name;
  }
}

// A formula reads by its letters: every input and result has one, and no two share it.
TEST(DesignFormulas, EveryInputAndResultHasItsOwnSymbol) {
  std::vector<std::string_view> symbols;
  for (const InputDescription& input : kInputs) symbols.push_back(input.symbol);
  for (const ResultColumn& column : kResultColumns) symbols.push_back(column.symbol);
  for (const std::string_view symbol : symbols) EXPECT_FALSE(symbol.empty());
  std::ranges::sort(symbols);
  EXPECT_EQ(std::ranges::adjacent_find(symbols), symbols.end());
}

}  // namespace
}  // namespace torvex
