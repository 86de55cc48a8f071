#!/usr/bin/env bash
# The Debian package: packages the build as it is (cpack -G DEB, no new
# build), checks its metadata and contents, unpacks it into a temporary
# folder and runs both programs from there.
# Usage: deb.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd)
. "$src/tests/package/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; zw_fail "cpack -G DEB"; }
debs=("$work"/out/zonewright_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || zw_fail "cpack made no zonewright_*.deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Metadata.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zonewright ] || zw_fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || zw_fail "Architecture: $(field Architecture)"
[ "$(field Section)" = utils ] || zw_fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || zw_fail "no Maintainer"
[ "$(field Recommends)" = "xdg-utils, qt6-translations-l10n" ] || zw_fail "Recommends: $(field Recommends)"
[[ $(field Description) == "editor of templates for HMM3 random maps"* ]] || zw_fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 1 ] || zw_fail "no long description"
depends=$(field Depends)
[[ ", $depends," != *", qt6-translations-l10n"[\ ,]* ]] || zw_fail "Depends names qt6-translations-l10n: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 zlib1g libstdc++6 libc6; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || zw_fail "Depends lacks $dep: $depends"
done
dpkg-deb -I "$deb" >/dev/null || zw_fail "dpkg-deb -I"

# Contents: exactly the files of an installation under /usr, owned by root.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 ~ /^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" | sort >"$work/files"
zw_expected_files | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || zw_fail "the package's files differ from the installation's"
if awk '$2 != "root/root"' "$work/contents" | grep -q .; then zw_fail "files not owned by root"; fi

# Unpacked: stripped programs that run from there.
dpkg-deb -x "$deb" "$work/root"
for program in zonewright zonewright-cli; do
  if readelf -S "$work/root/usr/bin/$program" | grep -qE '\.(debug_info|symtab)\b'; then
    zw_fail "$program is not stripped"
  fi
done
zw_run_programs "$work/root/usr" "$src" "$work"
[ "$(field Version)" = "$("$work/root/usr/bin/zonewright" --version | cut -d' ' -f2)" ] ||
  zw_fail "Version $(field Version) is not the program's"
zw_validate "$work/root/usr" "$work"

# What Debian's own checkers say of the package: no error or warning tag,
# and the AppStream data of the whole tree.
if command -v lintian >/dev/null; then
  lintian -EvIL +pedantic --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
  if grep -E '^[EW]: ' "$work/lintian"; then zw_fail "lintian reports errors or warnings"; fi
  grep -E '^[IPX]: ' "$work/lintian" || true
else
  echo "skipped: lintian is not installed"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate-tree --no-net "$work/root" 2>&1) || zw_fail "appstreamcli validate-tree: $out"
fi
echo "Debian package: all checks passed"
