#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
# The second line: the formatter and the checker, each of one version, since
# another version formats some lines otherwise and checks otherwise
# (scripts/format.sh, scripts/tidy.sh). The last line: what the package test
# uses (cpack's dpkg-shlibdeps, and the validators of the desktop entry, the
# MIME package, AppStream data and manual pages, and Debian's package
# checker).
packages=(cmake ninja-build ccache g++ clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev zlib1g-dev libboost-dev
          clang-format-14 clang-tidy-14
          libgtest-dev libbenchmark-dev fonts-dejavu-core
          xdg-utils qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
          dpkg-dev desktop-file-utils shared-mime-info appstream man-db groff-base lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
