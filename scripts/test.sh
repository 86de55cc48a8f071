#!/usr/bin/env bash
# Builds everything and runs every test: the format check, the full suite,
# the Debian package of that build, a
# GCC Release build of the core, the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time over
# their seed corpora. Every build treats warnings as errors, and every
# option each build relies on is given, whatever an earlier run left in the
# build folders. At the end, also after a failure, it prints how long each
# stage took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_seconds=${ZW_FUZZ_SECONDS:-20}
export QT_QPA_PLATFORM=offscreen

# Stage times: stage NAME starts a stage and ends the one before it; the
# table is printed when the script ends, however it ends.
stage_names=() stage_seconds=() stage_name="" stage_start=0 run_start=$SECONDS
end_stage() {
  [ -n "$stage_name" ] || return 0
  stage_names+=("$stage_name$1") stage_seconds+=($((SECONDS - stage_start)))
  stage_name=""
}
stage() {
  end_stage ""
  stage_name=$1 stage_start=$SECONDS
  echo "== $1"
}
mmss() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
print_times() {
  local status=$?
  if [ $status -ne 0 ]; then end_stage " (failed)"; else end_stage ""; fi
  echo "== stage times"
  local i
  for i in "${!stage_names[@]}"; do
    printf '  %-44s %8s\n' "${stage_names[$i]}" "$(mmss "${stage_seconds[$i]}")"
  done
  printf '  %-44s %8s\n' "total" "$(mmss $((SECONDS - run_start)))"
  [ $status -ne 0 ] || echo "all tests passed"
  exit $status
}
trap print_times EXIT

stage "set-up (scripts/deps.sh)"
"$root/scripts/deps.sh"

stage "format check (clang-format-14)"
"$root/scripts/format.sh" --check

. "$root/scripts/build-options.sh"
stage "full build"
cmake -S "$root" -B "$root/build" "${zw_build_options[@]}"
cmake --build "$root/build"

stage "full test suite (ctest)"
ctest --test-dir "$root/build" --output-on-failure -j2

stage "Debian package of that build"
"$root/tests/package/deb.sh" "$root/build" "$root"

stage "core, GCC Release build"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
  -DZW_CORE_ONLY=ON -DZW_SANITIZE=OFF -DZW_FUZZ=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-release" --target zwcore

stage "core build, AddressSanitizer and UBSan"
cmake -S "$root" -B "$root/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZW_CORE_ONLY=ON -DZW_SANITIZE=ON -DZW_FUZZ=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-san"

stage "core tests, AddressSanitizer and UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-san" --output-on-failure -j2

stage "fuzz targets build"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DZW_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=OFF -DZW_BENCH=OFF -DZW_WERROR=ON
cmake --build "$root/build-fuzz"

stage "fuzz targets, ${fuzz_seconds}s each"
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
