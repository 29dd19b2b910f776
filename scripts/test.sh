#!/usr/bin/env bash
# The whole test suite: set-up, the Release build with warnings as errors, every test, the fuzz
# targets for a short run each, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
mkdir -p build
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== release build and tests"
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
(cd build/release && ctest -j "$jobs" --timeout 600 --output-on-failure)

echo "== fuzz targets"
CXX=clang++ bash scripts/build.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLANDOR_FUZZ=ON -DPLANDOR_WERROR=ON
for f in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=tests/fuzz/seeds/${name#fuzz_}
  [ -d "$seeds" ] || seeds=
  echo "-- $name"
  "$f" -max_total_time="${PLANDOR_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
done

echo "== sanitizer build and tests"
bash scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANDOR_WERROR=ON \
  -DPLANDOR_SANITIZE=ON -DPLANDOR_BENCH=OFF
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest -j "$jobs" --timeout 900 --output-on-failure)
