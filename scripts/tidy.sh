#!/usr/bin/env bash
# Runs clang-tidy 14 with the project's .clang-tidy over the source files of
# a build's compile commands (default: build/, configured by scripts/test.sh,
# scripts/run.sh or by hand). Exits 1 when a check reports something.
#
#   scripts/tidy.sh [BUILD]              every source file (about 30 minutes
#                                        on 2 cores)
#   scripts/tidy.sh --changed [BUILD]    only what differs from main: the
#                                        changed and new sources, and those
#                                        that include a changed header
#
# ZW_TIDY_BASE names another branch or commit to compare with than main.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
changed=0
if [ "${1:-}" = --changed ]; then changed=1; shift; fi
build=${1:-$root/build}
build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $1" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] || { echo "no compile commands in $build: configure it first" >&2; exit 2; }
tidy=run-clang-tidy-14
command -v "$tidy" >/dev/null || { echo "$tidy is missing: scripts/deps.sh installs it (clang-tidy-14)" >&2; exit 2; }

root_re=$(printf '%s' "$root" | sed -e 's/[][\.*^$+?(){}|]/\\&/g')
pattern="^$root_re/(src|tests|bench|fuzz)/"
if [ $changed -eq 1 ]; then
  cd "$root"
  base=${ZW_TIDY_BASE:-main}
  fork=$(git merge-base "$base" HEAD) || { echo "cannot compare with $base" >&2; exit 2; }
  # Committed, uncommitted and new files alike.
  mapfile -t files < <({ git diff --name-only --diff-filter=d "$fork"; git ls-files --others --exclude-standard; } |
    grep -E '^(src|tests|bench|fuzz)/.*\.(cpp|h)$' | sort -u)
  sources=()
  for f in "${files[@]}"; do
    case "$f" in
      *.cpp) sources+=("$f") ;;
      # A header is checked through the sources that include it.
      *.h)
        include=${f#src/}; include=${include#tests/}
        mapfile -t users < <(grep -rlF --include='*.cpp' "#include \"$include\"" src tests bench fuzz || true)
        sources+=("${users[@]}")
        # A header beside its includers ("Fixtures.h").
        mapfile -t users < <(grep -lF "#include \"$(basename "$f")\"" "$(dirname "$f")"/*.cpp 2>/dev/null || true)
        sources+=("${users[@]}") ;;
    esac
  done
  mapfile -t sources < <(printf '%s\n' "${sources[@]}" | grep . | sort -u || true)
  if [ ${#sources[@]} -eq 0 ]; then
    echo "clang-tidy: no source changed against $base"
    exit 0
  fi
  echo "clang-tidy: ${#sources[@]} source(s) changed against $base"
  # One pattern that matches exactly these files.
  escaped=$(printf '%s\n' "${sources[@]}" | sed -e 's/[][\.*^$+?(){}|]/\\&/g' | paste -sd'|')
  pattern="^$root_re/($escaped)\$"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$tidy" -quiet -clang-tidy-binary clang-tidy-14 -p "$build" -j "$(nproc)" "$pattern" > "$log" 2>&1 || true
if grep -E '(warning|error): ' "$log" | grep -v 'warnings generated' | sort -u; then
  exit 1
fi
echo "clang-tidy: nothing to report"
