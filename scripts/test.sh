#!/usr/bin/env bash
# Builds everything and runs every test: the full suite, the Debian package
# of that build, a GCC Release build of the core, the core under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time over their seed corpora. Every build treats warnings as
# errors, and every option each build relies on is given, whatever an
# earlier run left in the build folders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_seconds=${ZW_FUZZ_SECONDS:-20}
"$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen

echo "== full build and tests"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZW_CORE_ONLY=OFF -DZW_SANITIZE=OFF -DZW_FUZZ=OFF -DZW_BENCH=ON -DZW_WERROR=ON
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== Debian package of that build"
"$root/tests/package/deb.sh" "$root/build" "$root"

echo "== core, GCC Release build"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
  -DZW_CORE_ONLY=ON -DZW_SANITIZE=OFF -DZW_FUZZ=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-release" --target zwcore

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZW_CORE_ONLY=ON -DZW_SANITIZE=ON -DZW_FUZZ=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-san"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-san" --output-on-failure -j2

echo "== fuzz targets, ${fuzz_seconds}s each"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DZW_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-fuzz"
failed=0
for target in "$root"/build-fuzz/bin/fuzz_*; do
  name=$(basename "$target"); name=${name#fuzz_}
  work=$(mktemp -d)
  echo "-- $name"
  # Tables are read whole, so the table target gets inputs of real size:
  # its corpus holds generated tables of 50 to 250 KB, and the shared real
  # tables join them here when they are present (they are never copied
  # into the repository). The layout target's inputs are compact templates
  # of up to 64 zones and 2,000 connections.
  max_len=()
  case "$name" in
    table_import)
      max_len=(-max_len=300000)
      if [ -d "$root/../shared/data/rmg" ]; then
        find "$root/../shared/data/rmg" -maxdepth 1 -name '*.txt' -size -300k -exec cp {} "$work/" \;
      fi ;;
    analysis_layout) max_len=(-max_len=5000) ;;
  esac
  if ! "$target" -max_total_time="$fuzz_seconds" "${max_len[@]}" -print_final_stats=0 -artifact_prefix="$work/" \
       "$work" "$root/fuzz/corpus/$name" > "$work/log" 2>&1; then
    tail -40 "$work/log"; failed=1
  else
    grep -E "^#[0-9]+.*DONE|Done [0-9]+ runs" "$work/log" | tail -1 || true
  fi
  rm -rf "$work"
done
[ $failed -eq 0 ] || { echo "a fuzz target found a fault"; exit 1; }
echo "all tests passed"
