#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite at -O2, the
# calculation tests again at -O0 and under AddressSanitizer/UndefinedBehaviorSanitizer, and
# the number-text fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== -O2 build, all tests"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTORVEX_BUILD_BENCH=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== -O0 build, calculation tests"
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" \
  -DTORVEX_BUILD_UI=OFF -DTORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build/debug -j"$jobs"
ctest --test-dir build/debug --output-on-failure -j"$jobs" -L calc

echo "== sanitizers and fuzzing (clang)"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVEX_SANITIZE=ON -DTORVEX_FUZZ=ON -DTORVEX_BUILD_UI=OFF -DTORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$jobs"
ctest --test-dir build/fuzz --output-on-failure -j"$jobs" -L calc
fuzz_seconds=${TORVEX_FUZZ_SECONDS:-60}
mkdir -p build/fuzz/corpus
cp fuzz/seeds/* build/fuzz/corpus/
build/fuzz/fuzz/parse_number_fuzz -max_total_time="$fuzz_seconds" -max_len=256 build/fuzz/corpus
