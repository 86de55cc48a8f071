# Checks shared by the tests of an installation (installed.sh) and of the
# Debian package (deb.sh). Source it; every function exits on a failure.

zw_fail() { echo "FAIL: $*" >&2; exit 1; }

# The files of an installation, relative to its prefix.
zw_expected_files() {
  printf '%s\n' bin/zonewright bin/zonewright-cli \
    share/zonewright/header.txt 'share/zonewright/Readme&help.txt' 'share/zonewright/Readme&help.en.txt' \
    share/applications/org.zonewright.Zonewright.desktop share/mime/packages/org.zonewright.Zonewright.xml \
    share/metainfo/org.zonewright.Zonewright.metainfo.xml \
    share/man/man1/zonewright.1.gz share/man/man1/zonewright-cli.1.gz \
    share/doc/zonewright/copyright share/doc/zonewright/changelog.gz
  local icon size
  for icon in apps/zonewright mimetypes/application-x-zonewright-project; do
    for size in 16 22 24 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/$icon.png"
    done
    echo "share/icons/hicolor/scalable/$icon.svg"
  done
}

# zw_check_files PREFIX: every file is there, and bin/ holds the two
# programs only (no data files beside them).
zw_check_files() {
  local prefix=$1 file
  while IFS= read -r file; do
    [ -f "$prefix/$file" ] || zw_fail "missing $file"
  done < <(zw_expected_files)
  local programs
  programs=$(cd "$prefix/bin" && ls -A | tr '\n' ' ')
  [ "$programs" = "zonewright zonewright-cli " ] || zw_fail "bin/ holds: $programs"
}

# zw_run_programs PREFIX SOURCE WORK: both programs from PREFIX/bin, with the
# data files in PREFIX/share/zonewright only.
zw_run_programs() {
  local prefix=$1 src=$2 work=$3 bin=$1/bin out
  out=$("$bin/zonewright" --version) || zw_fail "zonewright --version"
  [[ $out == "zonewright "* ]] || zw_fail "zonewright --version printed: $out"
  out=$("$bin/zonewright-cli" --version) || zw_fail "zonewright-cli --version"
  [[ $out == "zonewright-cli "* ]] || zw_fail "zonewright-cli --version printed: $out"

  "$bin/zonewright-cli" check "$src/examples/duel.tpz" >/dev/null || zw_fail "check of an example"
  "$bin/zonewright-cli" render "$src/examples/duel.tpz" "$work/duel.png" --fit >/dev/null || zw_fail "render"
  [ "$(head -c 8 "$work/duel.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || zw_fail "render wrote no PNG"

  # A new table starts from the installed header.txt.
  rm -f "$work/new.txt"
  "$bin/zonewright-cli" compile "$src/examples/duel.tpz" "$work/new.txt" >/dev/null || zw_fail "compile into a new table"
  local header=$prefix/share/zonewright/header.txt
  cmp -s -n "$(stat -c %s "$header")" "$header" "$work/new.txt" || zw_fail "the new table does not start with header.txt"
  [ "$("$bin/zonewright-cli" list "$work/new.txt" | wc -l)" -eq 1 ] || zw_fail "the new table lists no template"

  # The help button's file, in the interface's language.
  out=$(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 "$bin/zonewright" --help) || zw_fail "zonewright --help"
  grep -qxF "help file: $prefix/share/zonewright/Readme&help.en.txt" <<<"$out" ||
    zw_fail "zonewright --help names another help file: $(tail -1 <<<"$out")"
  out=$(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$bin/zonewright" --help) || zw_fail "zonewright --help"
  grep -qxF "файл справки: $prefix/share/zonewright/Readme&help.txt" <<<"$out" ||
    zw_fail "zonewright --help names another help file: $(tail -1 <<<"$out")"
}

# zw_validate PREFIX WORK: the desktop entry, the AppStream data, the MIME
# package and the manual pages, with the desktop's own tools. A tool that
# is not installed is skipped with a message (scripts/deps.sh installs them).
zw_validate() {
  local prefix=$1 work=$2 out page
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$prefix/share/applications/org.zonewright.Zonewright.desktop" 2>&1) &&
      [ -z "$out" ] || zw_fail "desktop-file-validate: $out"
  else
    echo "skipped: desktop-file-validate is not installed"
  fi
  if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net "$prefix/share/metainfo/org.zonewright.Zonewright.metainfo.xml" 2>&1) ||
      zw_fail "appstreamcli validate: $out"
  else
    echo "skipped: appstreamcli is not installed"
  fi
  if command -v update-mime-database >/dev/null; then
    mkdir -p "$work/mime/packages"
    cp "$prefix/share/mime/packages/org.zonewright.Zonewright.xml" "$work/mime/packages/"
    out=$(XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1) && [ -z "$out" ] || zw_fail "update-mime-database: $out"
    grep -q ':application/x-zonewright-project:\*\.tpz' "$work/mime/globs2" || zw_fail "the MIME type has no *.tpz glob"
    grep -qx 'application/x-zonewright-project:application-x-zonewright-project' "$work/mime/icons" ||
      zw_fail "the MIME type names no icon"
  else
    echo "skipped: update-mime-database is not installed"
  fi
  for page in "$prefix"/share/man/man1/zonewright.1.gz "$prefix"/share/man/man1/zonewright-cli.1.gz; do
    if command -v man >/dev/null; then
      out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) && [ -z "$out" ] ||
        zw_fail "man -l $(basename "$page"): $out"
    else
      echo "skipped: man is not installed"
    fi
    if command -v groff >/dev/null; then
      out=$(gzip -dc "$page" | groff -ww -z -k -Tutf8 -man 2>&1) && [ -z "$out" ] || zw_fail "groff $(basename "$page"): $out"
    fi
  done
}
