#!/usr/bin/env bash
# Sweep benchmark: generates a CSV of ROWS designs (default 1,000,000; the three topologies
# in turn, frequency and core area swept) and times `torvex-calc --csv` on it, pinned to one
# core, reporting wall time and peak resident memory.
#
#   bench/sweep.sh [ROWS] [PATH/TO/torvex-calc]
#
# The program defaults to build/release/cli/torvex-calc (built by scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

rows=${1:-1000000}
program=${2:-build/release/cli/torvex-calc}
[ -x "$program" ] || { echo "no executable at $program; build first (scripts/test.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" 'BEGIN {
  split("flyback forward bridge", topology, " ")
  print "case,topology,UinMin,UinMax,Pout,FreqKHz,CurrentDensity,FillFactor,DeltaB,DutyMax,CoreArea,Efficiency"
  for (i = 0; i < rows; i++) {
    printf "%d,%s,85,265,%d,%d,4,0.4,0.2,0.45,%.2f,0.85\n",
      i, topology[i % 3 + 1], 20 + i % 200, 20 + i % 480, 0.2 + (i % 97) / 100
  }
}' >"$work/sweep.csv"

echo "input: $rows rows, $(du -h "$work/sweep.csv" | cut -f1)"
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)
/usr/bin/time -v "${pin[@]}" "$program" --csv "$work/sweep.csv" >"$work/out.csv" 2>"$work/time.txt" || {
  cat "$work/time.txt" >&2
  exit 1
}
echo "output: $(($(wc -l <"$work/out.csv") - 1)) rows, $(grep -c ',ok,' "$work/out.csv") ok"
grep -E 'Elapsed \(wall clock\)|User time|System time|Maximum resident set size' "$work/time.txt"
