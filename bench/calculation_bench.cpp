// One whole calculation per topology: ten input texts to fourteen slot texts.
#include <benchmark/benchmark.h>

#include "calculate_command.h"

namespace {

const torvex::InputTexts kWorkedExample{"85", "265", "100", "100", "4", "0.4", "0.2", "0.45", "0.8", "0.85"};

void BM_Calculate(benchmark::State& state) {
  const int itemIndex = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(torvex::RunCalculateCommand(kWorkedExample, itemIndex, '.'));
}
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Arg(2)->ArgName("topology");

}  // namespace
