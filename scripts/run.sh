#!/usr/bin/env bash
# Builds the editor and starts it; arguments go to the editor
# (for example: scripts/run.sh examples/four-corners.tpz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# build/ is configured with the options the test script gives it too
# (scripts/build-options.sh), so switching between the two rebuilds nothing.
. "$root/scripts/build-options.sh"
cmake -S "$root" -B "$root/build" "${zw_build_options[@]}"
cmake --build "$root/build" --target zonewright zonewright-cli
exec "$root/build/bin/zonewright" "$@"
