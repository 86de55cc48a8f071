#!/usr/bin/env bash
# Builds the editor and starts it; arguments go to the editor
# (for example: scripts/run.sh examples/four-corners.tpz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DZW_BENCH=OFF
cmake --build "$root/build" --target zonewright zonewright-cli
exec "$root/build/bin/zonewright" "$@"
