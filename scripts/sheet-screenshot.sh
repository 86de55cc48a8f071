#!/usr/bin/env bash
# Takes a screenshot of a template sheet as a browser shows it, to look at
# by hand (not part of the test run). Writes the sheet of FILE (a project or
# a table; TEMPLATE picks one template of a table) and a PNG of it at 1280
# pixels wide with headless Chromium.
#
#   scripts/sheet-screenshot.sh [BUILD] FILE [TEMPLATE] [OUT.png]
#
# BUILD defaults to build; OUT.png to sheet.png in the current folder.
# SHEET_OPTIONS adds options of the sheet command (for example --tidy); the
# page's language follows the locale, as the tool's does (LANGUAGE=en).
# Chromium is installed (Debian package chromium) when it is missing.
set -euo pipefail

build=build
if [ $# -ge 1 ] && [ -d "$1" ]; then build=$1; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [BUILD] FILE [TEMPLATE] [OUT.png]" >&2; exit 2; }
file=$1
template=${2:-}
out=${3:-sheet.png}
cli="$build/bin/zonewright-cli"
[ -x "$cli" ] || { echo "$cli is not built" >&2; exit 3; }

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y chromium
  browser=$(command -v chromium)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(sheet "$file" "$work/sheet.html")
[ -n "$template" ] && args+=(--template "$template")
# shellcheck disable=SC2206
[ -n "${SHEET_OPTIONS:-}" ] && args+=(${SHEET_OPTIONS})
QT_QPA_PLATFORM=offscreen "$cli" "${args[@]}"

# Tall enough for a whole sheet of a large template.
height=${SHEET_HEIGHT:-4000}
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
"$browser" --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars \
  --screenshot="$(realpath -m "$out")" --window-size=1280,"$height" "file://$work/sheet.html" 2>/dev/null
echo "wrote $out"
