#!/usr/bin/env bash
# Checks Torvex as a user gets it: the files an install of build/release lays out, the desktop
# entry and metainfo by the validators desktops use, and the Debian package of
# scripts/package.sh: its contents, lintian, and its programs run from where dpkg unpacks them.
# One line per check, then "N passed, M failed"; exits non-zero when a check failed.
set -uo pipefail
cd "$(dirname "$0")/../.."

build=build/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The programs' private modules lie in the architecture's library folder, as Debian names it.
module_dir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/torvex

# Every file an install lays out, below the prefix: the one table the install tree and the
# package are both held to.
installed_files=(
  bin/torvex
  bin/torvex-calc
  "$module_dir/libtorvex_chart.so"
  "$module_dir/libtorvex_print.so"
  share/applications/org.torvex.Torvex.desktop
  share/metainfo/org.torvex.Torvex.metainfo.xml
  share/man/man1/torvex.1.gz
  share/man/man1/torvex-calc.1.gz
  share/bash-completion/completions/torvex-calc
  share/doc/torvex/copyright
  share/doc/torvex/changelog.gz
  share/icons/hicolor/16x16/apps/org.torvex.Torvex.png
  share/icons/hicolor/32x32/apps/org.torvex.Torvex.png
  share/icons/hicolor/48x48/apps/org.torvex.Torvex.png
  share/icons/hicolor/scalable/apps/org.torvex.Torvex.svg
)

# A sweep for a chart of the same design.
sweep=(--topology forward --uin-min 85 --uin-max 265 --pout 100 --sweep freq-khz=50:150:50
  --current-density 4 --fill-factor 0.4 --delta-b 0.2 --duty-max 0.45 --core-area 0.8 --efficiency 0.85)

# The worked example of a forward converter and the first line it must print: the minimum DC
# voltage, 85 V * 1.2.
example=(--topology forward --uin-min 85 --uin-max 265 --pout 100 --freq-khz 100
  --current-density 4 --fill-factor 0.4 --delta-b 0.2 --duty-max 0.45 --core-area 0.8
  --efficiency 0.85 --decimal-mark .)
example_first_line=$'最小直流电压(V)\t102'

passed=0
failed=0
pass() { echo "ok    $1"; passed=$((passed + 1)); }
fail() { echo "FAIL  $1"; failed=$((failed + 1)); }
# Runs a command; passes when it exits 0. A validator's output is shown either way, for its
# warnings; a build step's only when it failed.
check() {
  local name=$1 output status=0
  shift
  output=$("$@" 2>&1) || status=$?
  [ -n "$output" ] && grep -v '^$' <<<"$output" | sed 's/^/      /'
  if [ "$status" -eq 0 ]; then pass "$name"; else fail "$name (exit status $status)"; fi
}
check_quietly() {
  local name=$1 output status=0
  shift
  output=$("$@" 2>&1) || status=$?
  if [ "$status" -eq 0 ]; then
    pass "$name"
  else
    sed 's/^/      /' <<<"$output"
    fail "$name (exit status $status)"
  fi
}

# Compares a list of installed files (read from standard input, one a line, below the prefix)
# with the table.
check_files() {
  local name=$1 actual expected
  actual=$(sort)
  expected=("${installed_files[@]}")
  local difference
  difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(cat <<<"$actual")) &&
    pass "$name: the files of the table, no more, no fewer" ||
    { echo "      < in the table only, > installed only"; sed 's/^/      /' <<<"$difference"; fail "$name: the files of the table, no more, no fewer"; }
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The programs of an installed tree (its prefix given) find their modules where it put them,
# from their own folder: torvex-calc --plot draws with the chart module, and the window tests, run
# from the tree's bin folder as torvex runs, print and export a chart through the print and chart
# modules.
check_modules_found() {
  local name=$1 prefix=$2
  local chart=$work/chart.svg
  rm -f "$chart"
  if "$prefix/bin/torvex-calc" "${sweep[@]}" --plot "$chart" --plot-y Turns 2>"$work/chart.err" && grep -q '<svg' "$chart"; then
    pass "$name: torvex-calc --plot draws with the chart module"
  else
    fail "$name: torvex-calc --plot: $(cat "$work/chart.err")"
  fi
  local window_test=$prefix/bin/torvex-window-test runtime=$work/runtime
  mkdir -p -m 700 "$runtime"
  cp "$build/ui/build_sheet_test" "$window_test"
  check_quietly "$name: the window prints and exports charts through the modules" \
    env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" QTEST_FUNCTION_TIMEOUT=60000 \
    "$window_test" PrintsThroughTheSystemsDialog CurveShowsRefusedDesignsAsGapsAndExports
  rm -f "$window_test"
}

echo "-- install into a DESTDIR"
destdir=$work/destdir
check_quietly "cmake --install into a DESTDIR" env DESTDIR="$destdir" cmake --install "$build" --prefix /usr
check_files "install tree" < <(cd "$destdir/usr" 2>/dev/null && find . ! -type d | sed 's|^\./||')
check_modules_found "install tree" "$destdir/usr"
check "desktop-file-validate" \
  desktop-file-validate "$destdir/usr/share/applications/org.torvex.Torvex.desktop"
check "appstreamcli validate --no-net" \
  appstreamcli validate --no-net "$destdir/usr/share/metainfo/org.torvex.Torvex.metainfo.xml"

echo "-- the Debian package"
deb=$build/package/torvex_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
check_quietly "scripts/package.sh" bash scripts/package.sh
if [ ! -f "$deb" ]; then
  fail "the package is $deb"
else
  pass "the package is $deb"
  check_files "dpkg-deb -c" < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./usr/||')
  check "lintian (no error, no warning)" lintian --fail-on error,warning --display-info "$deb"
  # Nothing to run on installing or removing: a private module needs no ldconfig.
  scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$')
  [ -z "$scripts" ] && pass "package has no maintainer scripts" ||
    fail "package has maintainer scripts: ${scripts//$'\n'/ }"
  # The libraries are read from the programs by dpkg-shlibdeps, never listed by hand: the C
  # library, Qt's widgets and libjpeg must be among the dependencies.
  depends=$(dpkg-deb -f "$deb" Depends)
  missing=$(for library in libc6 libqt6widgets6 libjpeg62-turbo; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || echo "$library"
  done)
  [ -z "$missing" ] && pass "package depends on the libraries of its programs" ||
    fail "package Depends '$depends' lacks: ${missing//$'\n'/ }"
  # The one dependency no library names: the catalogue of Qt's Chinese button and menu texts,
  # which the window loads from Qt's translations folder.
  translations=qt6-translations-l10n
  grep -qE "(^|, )$translations( |,|$)" <<<"$depends" && pass "package depends on $translations" ||
    fail "package Depends '$depends' lacks: $translations"
  catalogue=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt6/translations)/qtbase_zh_CN.qm
  if [ -f "$catalogue" ] && [ "$(dpkg -S "$catalogue" 2>/dev/null | cut -d: -f1)" = "$translations" ]; then
    pass "$translations installs the catalogue the window loads, $catalogue"
  else
    fail "$catalogue is missing or not installed by $translations"
  fi

  unpacked=$work/unpacked
  dpkg -x "$deb" "$unpacked"
  calc=$unpacked/usr/bin/torvex-calc
  first_line=$("$calc" "${example[@]}" | head -n 1)
  if [ "$first_line" = "$example_first_line" ]; then
    pass "unpacked torvex-calc: worked example"
  else
    fail "unpacked torvex-calc: worked example printed '$first_line', not '$example_first_line'"
  fi
  check_modules_found "unpacked package" "$unpacked/usr"
  # Printing and writing charts bring their Qt libraries with their modules, not with every start.
  start_libraries=$(readelf -d "$unpacked/usr/bin/torvex" | grep NEEDED)
  if grep -q 'libQt6Widgets' <<<"$start_libraries" && ! grep -qE 'libQt6(PrintSupport|Svg)' <<<"$start_libraries"; then
    pass "unpacked torvex starts without Qt Print Support and Qt Svg"
  else
    fail "unpacked torvex links: $(tr -s ' \n' ' ' <<<"$start_libraries")"
  fi
  answer=$("$calc" --version)
  [ "$answer" = "torvex-calc $version" ] && pass "unpacked torvex-calc --version" ||
    fail "unpacked torvex-calc --version printed '$answer', not 'torvex-calc $version'"

  # The manual page is made from --help at build time, so every option there must be in it.
  help_options=$("$calc" --help | grep -oE -- '--[a-z-]+' | sort -u)
  manual=$(LC_ALL=C MANWIDTH=200 man -l "$unpacked/usr/share/man/man1/torvex-calc.1.gz" 2>&1)
  missing=$(grep -vxF -f <(grep -oE -- '--[a-z-]+' <<<"$manual" | sort -u) <<<"$help_options")
  [ -z "$missing" ] && pass "manual page of torvex-calc names every option of --help" ||
    fail "manual page of torvex-calc lacks: ${missing//$'\n'/ }"

  # torvex answers --version without a display and without opening a window; the time limit
  # catches a window that opened instead.
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout -k 2 5 "$unpacked/usr/bin/torvex" --version 2>/dev/null)
  status=$?
  if [ "$status" -eq 0 ] && [ "$answer" = "torvex $version" ]; then
    pass "unpacked torvex --version"
  else
    fail "unpacked torvex --version printed '$answer' with status $status, not 'torvex $version'"
  fi
fi

echo "packaging: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
