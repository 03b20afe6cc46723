// ParseNumber against glibc's strtold, FormatNumber against snprintf("%.15g") and
// std::to_chars with 15 significant digits, on the same texts and doubles.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "number_text.h"

namespace {

// What users type into the input boxes: short decimals, a few with exponents or blanks.
const std::vector<std::string> kTypicalTexts{
    "85", "265", "50", "100", "4", "0.4", "0.2", "0.45", "0.5", "0.8", "220", "1e-3", "12.5", "  2500 ",
    "0.000123", "3.14159265358979", "-1234.5678", "1.5E+2", "99999.99999", "0.85",
};

// Results as the formulas produce them: 15-17 significant digits across a few decades.
std::vector<double> ResultLikeDoubles() {
  // The fixed seed gives each formatting benchmark the same 256 values within one build. A
  // mantissa of 3.2 with decade -4 gives 0.00032; the values run from 1e-5 to just under 1e6.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> decade(-5, 5);
  std::vector<double> values;
  for (int i = 0; i < 256; ++i) values.push_back(mantissa(random) * std::pow(10.0, decade(random)));
  return values;
}

// One iteration parses all 20 texts, so the item count is multiplied by the list's size and the
// reported rate is per text.
void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kTypicalTexts) benchmark::DoNotOptimize(torvex::ParseNumber(text, '.'));
  }
  state.SetItemsProcessed(state.iterations() * kTypicalTexts.size());
}
BENCHMARK(BM_ParseNumber);

// Unlike ParseNumber, which is handed the decimal point, strtold takes it from the C locale in
// force. It yields a long double and stops quietly at the trailing blank of "  2500 ".
void BM_Strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kTypicalTexts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * kTypicalTexts.size());
}
BENCHMARK(BM_Strtold);

void BM_FormatNumber(benchmark::State& state) {
  // Built ahead of the timed loop, so generating the numbers doesn't count.
  const std::vector<double> values = ResultLikeDoubles();
  for (auto _ : state) {
    for (const double value : values) benchmark::DoNotOptimize(torvex::FormatNumber(value, '.'));
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_FormatNumber);

void BM_Snprintf15g(benchmark::State& state) {
  const std::vector<double> values = ResultLikeDoubles();
  // The longest text here has 20 characters, such as 0.000123456789012345, so 32 leaves room for
  // the terminator.
  char buffer[32];
  for (auto _ : state) {
    for (const double value : values) {
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", value));
      benchmark::DoNotOptimize(std::string(buffer));
    }
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_Snprintf15g);

void BM_ToChars15(benchmark::State& state) {
  const std::vector<double> values = ResultLikeDoubles();
  char buffer[32];
  for (auto _ : state) {
    for (const double value : values) {
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
      // to_chars writes no terminator, so the end pointer sets the length. The string copy is
      // timed here as in BM_Snprintf15g, which keeps the two comparable.
      benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_ToChars15);

}  // namespace
