#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of a
# build's compile commands (default: build/, configured by scripts/test.sh or
# by hand). Exits 1 when a check reports something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/compile_commands.json" ] || { echo "no compile commands in $build: configure it first" >&2; exit 2; }
command -v run-clang-tidy >/dev/null || { echo "run-clang-tidy is missing: apt-get install clang-tidy" >&2; exit 2; }
log=$(mktemp)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/(src|tests|bench|fuzz)/" > "$log" 2>&1 || true
if grep -E '(warning|error): ' "$log" | grep -v 'warnings generated' | sort -u; then
  rm -f "$log"; exit 1
fi
rm -f "$log"
echo "clang-tidy: nothing to report"
