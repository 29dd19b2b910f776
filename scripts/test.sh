#!/usr/bin/env bash
# The whole test suite: set-up, the Release build with warnings as errors and every test, the fuzz
# targets sharing one time budget, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer. At the end (also after a failure) it prints the wall time of each
# phase, what the compile cache served and, last, every test that skipped (each test prints
# "skipped: <test>"; in CI, CI=true, a skip fails its test unless tests/RunSuite.py allows it).
# A test phase fails as well when the tests leave a file in the build folder.
#
# PLANDOR_FUZZ_SECONDS: the fuzz budget for all targets together, in processor seconds (default
# 300), shared evenly, at least 5 s for each target; as many targets run at once as there are
# processors. A crash fails the run.
# PLANDOR_TEST_JOBS: how many tests CTest runs at once (default three for each processor: the
# end-to-end tests spend most of their time waiting for frames, the program or the display).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/ccache-env.sh
jobs=$(nproc)
test_jobs=${PLANDOR_TEST_JOBS:-$((jobs * 3))}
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
  local skipped=()
  [ ${#tested[@]} -eq 0 ] || mapfile -t skipped < <(skipped_tests)
  echo "== skipped tests: ${#skipped[@]}"
  [ ${#skipped[@]} -eq 0 ] || printf '  %s\n' "${skipped[@]}"
  exit "$status"
}
trap report EXIT

# The build folders whose tests ran, and what skipped there: CTest keeps every test's output in
# Testing/Temporary/LastTest.log.
tested=()
skipped_tests() {
  local dir
  for dir in "${tested[@]}"; do
    [ ! -f "$dir/Testing/Temporary/LastTest.log" ] ||
      sed -n "s|^skipped: |$dir: |p" "$dir/Testing/Temporary/LastTest.log"
  done
}

# The files of a build folder, CTest's own Testing/ left out.
build_files() {
  (cd "$1" && find . -path ./Testing -prune -o -type f -print | LC_ALL=C sort)
}

# run_tests BUILD_FOLDER [ENV=VALUE...] -- [CTEST OPTIONS...]: CTest in the folder; a file the tests
# left there (each test writes only into a temporary folder of its own) fails the phase.
run_tests() {
  local dir=$1 status=0 before left; shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  before=$(build_files "$dir")
  tested+=("$dir")
  (cd "$dir" && env "${environment[@]}" ctest -j "$test_jobs" --output-on-failure "$@") || status=$?
  left=$(comm -13 <(echo "$before") <(build_files "$dir"))
  if [ -n "$left" ]; then
    echo "the tests left these files in $dir:"
    echo "$left"
    status=1
  fi
  return "$status"
}

release_tests() {
  run_tests build/release -- --timeout 600
}

# fuzz_one TARGET SECONDS LOG: one target for its share of the budget, its last lines into LOG.
fuzz_one() {
  local name corpus seeds status=0
  name=$(basename "$1")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=tests/fuzz/seeds/${name#fuzz_}
  [ -d "$seeds" ] || seeds=
  "$1" -max_total_time="$2" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" $seeds > "$3.all" 2>&1 || status=$?
  { echo "-- $name"; tail -n 3 "$3.all"; } > "$3"
  rm -f "$3.all"
  return "$status"
}

fuzz_targets() {
  local targets=()
  for f in build/fuzz/tests/fuzz/fuzz_*; do
    [ -x "$f" ] && targets+=("$f")
  done
  [ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built"; return 1; }
  local each=$(( ${PLANDOR_FUZZ_SECONDS:-300} / ${#targets[@]} ))
  [ "$each" -ge 5 ] || each=5
  echo "${#targets[@]} targets, $each s each, $jobs at once"
  local logs=build/fuzz/logs running=0 failed=0 i
  rm -rf "$logs" && mkdir -p "$logs"
  for i in "${!targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
    fuzz_one "${targets[$i]}" "$each" "$logs/$i" &
    running=$((running + 1))
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
  for i in "${!targets[@]}"; do
    cat "$logs/$i"
  done
  return "$failed"
}

sanitizer_tests() {
  run_tests build/sanitize ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 -- --timeout 900
}

timed "set-up" bash scripts/setup.sh
mkdir -p build
timed "release build" bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
timed "release tests" release_tests
# The fuzz and sanitizer builds keep line tables only (-g1): their reports name every frame's
# function, file and line, and the compiles take a sixth less. The sanitizer build optimises at
# -O1, as the sanitizers advise: its compiles take about half the time of -O2 -g. At -O1 g++ knows
# less of the lengths it checks snprintf's output against and reports bounded messages as cut;
# the Release build checks the same calls with its exact lengths. The test programs' own sources
# (GoogleTest's templates over every case) compile at -O0 there, instrumented all the same, while
# the libraries and programs they test keep -O1: a batch of computer tests takes 27 s of processor
# time instead of 71 s, and the test programs were seven eighths of that build. The fuzz build
# compiles every source alone (no unity batches), so each Qt-free source is seen to stand by itself;
# the sanitizer build includes the members of each unity batch in the reverse order of the Release
# build's, so a source that leans on a name or a header of another member of its batch fails in one
# of the two (cmake/Folders.cmake), at no cost of its own.
instrumented_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANDOR_WERROR=ON)
timed "fuzz build" env CXX=clang++ bash scripts/build.sh build/fuzz "${instrumented_flags[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DPLANDOR_FUZZ=ON -DPLANDOR_UNITY=OFF
timed "fuzzing" fuzz_targets
timed "sanitizer build" bash scripts/build.sh build/sanitize "${instrumented_flags[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG -Wno-format-truncation" -DPLANDOR_SANITIZE=ON -DPLANDOR_BENCH=OFF \
  -DPLANDOR_TEST_COMPILE_OPTIONS=-O0 -DPLANDOR_UNITY_REVERSED=ON
timed "sanitizer tests" sanitizer_tests
