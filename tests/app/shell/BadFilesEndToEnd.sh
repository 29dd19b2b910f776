#!/usr/bin/env bash
# Every file the start-up reads, replaced in turn by a bad one: missing, empty, cut at half, random
# bytes, a 10 MiB line (sampled: the ini file and the runway file) and numbers out of every range
# (1e308, -1, 99999999, nan, 2147483648, -2147483649). For each case Plandor (message boxes on
# standard error) must finish its start-up without a crash or a hang, name the file on standard
# error with what was wrong (a database file with its count of records read and lines skipped),
# end on a terminate signal with the expected exit status (1 when the start-up failed, 0
# otherwise) and leave no banner and no record (a 10 MiB line in the ini file is cut and ignored:
# nothing to say). fmgsrun runs on the same run folder beside it for a sample of the database
# cases (missing, empty, huge, numbers) and names the same files. Prints the table of cases with
# the line each one printed.
#
#   BadFilesEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../../e2e/e2e.sh"
e2e_init "$@"
export PLANDOR_HEADLESS=1
pristine=$E2E_WORK/pristine
cp -r "$E2E_RUN" "$pristine"

# make_bad FILE CASE: replaces the run folder's FILE (relative) by the bad case.
make_bad() {
  local file=$E2E_RUN/$1 size
  case $2 in
    missing) rm -f "$file" ;;
    empty) : > "$file" ;;
    half) size=$(stat -c %s "$file"); head -c $((size / 2)) "$pristine/$1" > "$file" ;;
    random) LC_ALL=C awk 'BEGIN { srand(96); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 255) + 1 }' > "$file" ;;
    huge) { head -c 10485760 /dev/zero | tr '\0' 7; echo; cat "$pristine/$1"; } > "$file" ;;
    numbers)
      LC_ALL=C awk 'BEGIN { split("1e308 -1 99999999 nan 2147483648 -2147483649", v, " ") }
        NR == 1 { print; next }
        { n = 0; line = $0; out = "";
          while (match(line, /-?[0-9]+(\.[0-9]+)?/)) {
            out = out substr(line, 1, RSTART - 1) v[(n++ % 6) + 1]; line = substr(line, RSTART + RLENGTH) }
          print out line }' "$pristine/$1" > "$file"
      # The ini file holds its numbers in [OPTIONS]: the rate gets the one below the 32-bit range.
      sed -i 's/^IterationRate = .*/IterationRate = -2147483649/' "$file" ;;
  esac
}

# expected status of Plandor: the ini file's missing, empty and random cases fail the start-up.
expected_status() {
  case "$1 $2" in
    "Plandor.ini missing" | "Plandor.ini empty" | "Plandor.ini random") echo 1 ;;
    *) echo 0 ;;
  esac
}

table=
run_case() {
  local file=$1 kind=$2 name=${1##*/} wanted said
  rm -rf "$E2E_RUN" && cp -r "$pristine" "$E2E_RUN"
  make_bad "$file" "$kind"
  : > "$E2E_LOG"
  e2e_start Plandor
  e2e_wait_for 30 e2e_start_up_finished || e2e_fail "$file $kind: the start-up did not finish"
  # fmgsrun beside it on a sample of the database cases.
  if [ "$file" != Plandor.ini ] && [ "$kind" != half ] && [ "$kind" != random ] && e2e_field_is 0 BannerError; then
    : > "$E2E_WORK/fmgsrun.log"
    (exec "$E2E_BUILD/tools/fmgsrun" --run-folder "$E2E_RUN" > "$E2E_WORK/fmgsrun.log" 2>&1) &
    local computer=$!
    E2E_PIDS+=("$computer")
    e2e_wait_for 20 eval "grep -q 'running on' '$E2E_WORK/fmgsrun.log' || ! kill -0 $computer 2> /dev/null" ||
      e2e_fail "$file $kind: fmgsrun neither ran nor ended"
    grep -q "$name" "$E2E_WORK/fmgsrun.log" || { cat "$E2E_WORK/fmgsrun.log"; e2e_fail "$file $kind: fmgsrun does not name $name"; }
    if kill -0 "$computer" 2> /dev/null; then
      e2e_stop "$computer" || e2e_fail "$file $kind: fmgsrun did not end cleanly"
    else
      wait "$computer"
      [ $? -eq 1 ] || e2e_fail "$file $kind: fmgsrun ended by itself with a status other than 1"
    fi
  fi
  e2e_terminate || e2e_fail "$file $kind: Plandor did not end on a terminate signal"
  wanted=$(expected_status "$file" "$kind")
  [ "$E2E_STATUS" -eq "$wanted" ] || e2e_fail "$file $kind: exit status $E2E_STATUS, not $wanted"
  said=$(grep -v '^QStandardPaths\|^\[message box\]' "$E2E_LOG" | grep -m1 -F "$name")
  if [ "$file $kind" = "Plandor.ini huge" ]; then
    # The line is cut and is no entry: the file reads as the one after it.
    [ -z "$said" ] || e2e_fail "$file $kind: a complaint about a file that reads normally: $said"
    said="(nothing: the 10 MiB line is cut to 1023 characters and is no entry)"
  fi
  [ -n "$said" ] || e2e_fail "$file $kind: $name is not named on standard error"
  if [ "$file" != Plandor.ini ] && [ "$kind" != missing ]; then
    grep -Eq "$name: [0-9]+ records read, [0-9]+ lines skipped" "$E2E_LOG" ||
      e2e_fail "$file $kind: no record count for $name"
  fi
  e2e_wait_for 10 eval '[ -z "$(e2e_banner_pids)" ]' || e2e_fail "$file $kind: the banner outlived Plandor"
  e2e_wait_for 10 e2e_records_gone || e2e_fail "$file $kind: records left"
  table+=$(printf '%-22s %-8s %s  %.170s' "$file" "$kind" "$E2E_STATUS" "$said")$'\n'
}

for file in Plandor.ini navdata/Runways.dat navdata/Airports.dat navdata/Fixes.dat navdata/qztvor.dat \
            navdata/qztndb.dat; do
  for kind in missing empty half random numbers; do
    run_case "$file" "$kind"
  done
done
run_case Plandor.ini huge
run_case navdata/Runways.dat huge

printf '%s' "$table"
e2e_pass
