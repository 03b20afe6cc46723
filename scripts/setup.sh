#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Torvex need.
# Does nothing when they are all present, so every other script can call it first.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev
  qt6-svg-dev  # charts written as SVG (QSvgGenerator)
  libxcb1-dev  # the window asks the X server once before Qt would abort on a dead display
  qt6-translations-l10n  # the platform's own dialog and menu texts in Simplified Chinese
  libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  nlohmann-json3-dev  # the command-line tests read the program's JSON with a real parser
  clang libclang-rt-14-dev
  fonts-wqy-microhei python3-fonttools
  locales  # the command-line tests build a decimal-comma locale with localedef
  help2man dpkg-dev  # the manual page of torvex-calc; dpkg-shlibdeps for the package's dependencies
  desktop-file-utils appstream lintian man-db bash-completion  # the checks of the install and the package
  poppler-utils  # the report's pages as pictures and text, for the screenshots and its tests
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
