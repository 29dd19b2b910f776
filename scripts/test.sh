#!/usr/bin/env bash
# The whole test suite: set-up, the Release build with warnings as errors and every test, the fuzz
# targets sharing one time budget, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer. At the end (also after a failure) it prints the wall time of each
# phase and what the compile cache served.
#
# PLANDOR_FUZZ_SECONDS: the fuzz budget for all targets together, in seconds (default 300), shared
# evenly, at least 5 s for each target. A crash fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/ccache-env.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

timings=()
phase=
phase_start=
run_start=${EPOCHREALTIME/./}

seconds_since() {
  local us=$(( ${EPOCHREALTIME/./} - $1 ))
  printf '%d.%d s' $((us / 1000000)) $((us % 1000000 / 100000))
}

# timed <phase name> <command...>: runs the command as one phase and notes its wall time.
timed() {
  phase=$1; shift
  echo "== $phase"
  phase_start=${EPOCHREALTIME/./}
  "$@"
  timings+=("$(printf '%-22s %s' "$phase" "$(seconds_since "$phase_start")")")
  phase=
}

cache_counts() {
  ccache --print-stats 2>/dev/null | awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ { h += $2 }
    $1 == "cache_miss" { m = $2 } END { print h + 0, m + 0 }'
}
read -r hits_before misses_before < <(cache_counts)

report() {
  local status=$?
  echo "== wall time per phase"
  printf '  %s\n' "${timings[@]}"
  [ -z "$phase" ] || printf '  %-22s %s, failed\n' "$phase" "$(seconds_since "$phase_start")"
  printf '  %-22s %s\n' "total" "$(seconds_since "$run_start")"
  local hits misses
  read -r hits misses < <(cache_counts)
  echo "== compile cache: $((hits - hits_before)) hits, $((misses - misses_before)) misses during this run"
  ccache -s 2>/dev/null || true
  exit "$status"
}
trap report EXIT

release_tests() {
  (cd build/release && ctest -j "$jobs" --timeout 600 --output-on-failure)
}

fuzz_targets() {
  local targets=()
  for f in build/fuzz/tests/fuzz/fuzz_*; do
    [ -x "$f" ] && targets+=("$f")
  done
  [ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built"; return 1; }
  local each=$(( ${PLANDOR_FUZZ_SECONDS:-300} / ${#targets[@]} ))
  [ "$each" -ge 5 ] || each=5
  echo "${#targets[@]} targets, $each s each"
  for f in "${targets[@]}"; do
    local name corpus seeds
    name=$(basename "$f")
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds=tests/fuzz/seeds/${name#fuzz_}
    [ -d "$seeds" ] || seeds=
    echo "-- $name"
    "$f" -max_total_time="$each" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
  done
}

sanitizer_tests() {
  (cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest -j "$jobs" --timeout 900 --output-on-failure)
}

timed "set-up" bash scripts/setup.sh
mkdir -p build
timed "release build" bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
timed "release tests" release_tests
# The fuzz and sanitizer builds keep line tables only (-g1): their reports name every frame's
# function, file and line, and the compiles take a sixth less. The sanitizer build optimises at
# -O1, as the sanitizers advise: its compiles take about half the time of -O2 -g. At -O1 g++ knows
# less of the lengths it checks snprintf's output against and reports bounded messages as cut;
# the Release build checks the same calls with its exact lengths. The fuzz build
# compiles every source alone (no unity batches), so each Qt-free source is seen to stand by itself.
instrumented_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANDOR_WERROR=ON)
timed "fuzz build" env CXX=clang++ bash scripts/build.sh build/fuzz "${instrumented_flags[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DPLANDOR_FUZZ=ON -DPLANDOR_UNITY=OFF
timed "fuzzing" fuzz_targets
timed "sanitizer build" bash scripts/build.sh build/sanitize "${instrumented_flags[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG -Wno-format-truncation" -DPLANDOR_SANITIZE=ON -DPLANDOR_BENCH=OFF
timed "sanitizer tests" sanitizer_tests
