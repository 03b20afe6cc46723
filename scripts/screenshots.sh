#!/usr/bin/env bash
# Writes PNG screenshots of the real windows (start-up notice, main window in each topology after
# its worked example, results too long for their boxes, a topology chosen with the arrow keys, a
# complaint, the error display, one for a long text, the exit question, the About window, the
# build sheet four ways) on the offscreen platform, the report's pages as pictures, and every kind
# of chart (the samples, and torvex-calc --plot of real sweeps: two axes, a family of lines, a
# logarithmic axis with a warning range, gaps) into the folder given (build/screenshots when none is).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

out=${1:-build/screenshots}
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target torvex_screenshots plot_samples torvex-calc torvex_chart
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/release/tests/ui/torvex_screenshots "$out"
pdftoppm -r 100 -png "$out/report.pdf" "$out/report-page"

mkdir -p "$out/charts"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/release/tests/plot/plot_samples "$out/charts" >/dev/null
calc=build/release/cli/torvex-calc
flyback=(--uin-min 85 --uin-max 265 --current-density 4 --fill-factor 0.4 --delta-b 0.2 --duty-max 0.45
  --efficiency 0.8)
"$calc" "${flyback[@]}" --pout 50 --core-area 0.5 --sweep freq-khz=20:300:10 --plot "$out/charts/calc-two-axes.png" \
  --plot-y Turns,PeakCurrent
"$calc" "${flyback[@]}" --core-area 0.5 --sweep freq-khz=20:300:10 --sweep pout=25,50,100 \
  --plot "$out/charts/calc-family.png" --plot-y Inductance
"$calc" "${flyback[@]}" --pout 50 --core ETD29 --output 12:4 --sweep freq-khz=20:400:10 \
  --plot "$out/charts/calc-log-warning.png" --plot-y TotalLoss,CopperFill --plot-log x
"$calc" --uin-min 85 --uin-max 265 --pout 50 --freq-khz 100 --current-density 4 --fill-factor 0.4 --delta-b 0.2 \
  --core-area 0.5 --efficiency 0.8 --sweep duty-max=0.2:0.7:0.02 --plot "$out/charts/calc-gaps.svg" --plot-y Turns
echo "wrote $out/charts"
