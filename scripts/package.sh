#!/usr/bin/env bash
# Installs what is missing, builds the programs at -O2 and packs them, with their desktop
# entry, metainfo, manual pages and completion, into a Debian package in build/release/package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target torvex_package_files
cpack --preset release
