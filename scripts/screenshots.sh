#!/usr/bin/env bash
# Writes PNG screenshots of the real windows (start-up notice, main window in each topology after
# its worked example, results too long for their boxes, a topology chosen with the arrow keys, a
# complaint, the error display, one for a long text, the exit question, the About window, the
# build sheet three ways) on the offscreen platform, and the report's pages as pictures, into the
# folder given (build/screenshots when none is).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

out=${1:-build/screenshots}
mkdir -p "$out"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target torvex_screenshots
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/release/tests/ui/torvex_screenshots "$out"
pdftoppm -r 100 -png "$out/report.pdf" "$out/report-page"
