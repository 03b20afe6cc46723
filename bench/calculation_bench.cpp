// One whole calculation per topology: ten input texts to fourteen slot texts, through the one
// calculate path the window and torvex-calc share.
#include <benchmark/benchmark.h>

#include "calculate_design.h"

namespace {

const torvex::InputTexts kWorkedExample{"85", "265", "100", "100", "4", "0.4", "0.2", "0.45", "0.8", "0.85"};

void BM_Calculate(benchmark::State& state) {
  const torvex::Topology topology = torvex::kTopologies[state.range(0)].topology;
  for (auto _ : state) {
    const torvex::DesignOutcome outcome = torvex::CalculateDesign(kWorkedExample, topology, '.');
    benchmark::DoNotOptimize(
        torvex::SlotTextsOf(topology, std::get<torvex::DesignCalculated>(outcome).results, '.'));
  }
}
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Arg(2)->ArgName("topology");

}  // namespace
