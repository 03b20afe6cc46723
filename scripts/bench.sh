#!/usr/bin/env bash
# Installs what is missing, builds with optimisation and runs the calculation benchmarks:
# ParseNumber against strtold, FormatNumber against snprintf("%.15g") and std::to_chars,
# and one whole calculation per topology. Extra arguments go to Google Benchmark. Also builds
# what bench/sweep.sh, bench/generated_sweep.sh, the start-up and the chart benchmarks run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target calc_bench torvex-calc startup_bench plot_bench
exec build/release/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
