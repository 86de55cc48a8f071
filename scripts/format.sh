#!/usr/bin/env bash
# Formats the C++ sources (src, tests, bench, fuzz) with the one style of
# .clang-format, using clang-format 14 (scripts/deps.sh installs it): the
# same version everywhere, since another one formats some lines otherwise.
#   scripts/format.sh            formats every file in place
#   scripts/format.sh --check    changes nothing; exits 1 and names the lines
#                                that differ from the style
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
format=clang-format-14
command -v "$format" >/dev/null || { echo "$format is missing: scripts/deps.sh installs it" >&2; exit 2; }
mode=(-i)
case "${1:-}" in
  --check) mode=(--dry-run --Werror) ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
cd "$root"
find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 "$format" "${mode[@]}"
