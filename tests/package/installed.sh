#!/usr/bin/env bash
# The installed programs: installs the build into a staging folder
# (DESTDIR, prefix /usr) and runs them from there, with nothing beside
# them in bin/; then validates the installed desktop files and manuals.
# Usage: installed.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
. "$src/tests/package/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log"; zw_fail "cmake --install"; }
prefix=$work/root/usr
zw_check_files "$prefix"
zw_run_programs "$prefix" "$src" "$work"
zw_validate "$prefix" "$work"
echo "installed programs: all checks passed"
