#!/usr/bin/env bash
# Builds the editor and starts it; arguments go to the editor
# (for example: scripts/run.sh examples/four-corners.tpz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Every option is given, so what an earlier configuration of build/ left in
# its cache (the test script's, say) does not carry over.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZW_CORE_ONLY=OFF -DZW_SANITIZE=OFF -DZW_FUZZ=OFF -DZW_BENCH=OFF -DZW_WERROR=OFF
cmake --build "$root/build" --target zonewright zonewright-cli
exec "$root/build/bin/zonewright" "$@"
