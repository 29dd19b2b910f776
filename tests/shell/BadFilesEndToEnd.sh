#!/usr/bin/env bash
# Every file Plandor and fmgsrun read in the run folder, replaced in turn by a bad one: missing,
# empty, cut at half, random bytes, a 10 MiB line (sampled: the ini files, the runway and SID
# files, the snapshot), numbers out of every range (1e308, -1, 99999999, nan, 2147483648,
# -2147483649), and for the runway and airway files and the snapshot one line out of range among
# good ones (a snapshot waypoint off the globe is no plan: nothing is restored); values a file
# gives that nothing can use (every font size at 2147483647, a runway length of -3902 and a course
# of 400.6); each resource bitmap beside the program missing, random, cut at half or a folder, the
# cockpit picture missing or a folder, a button image missing or a folder. For
# each case the programs must end their start-up without a crash or a hang, name the file on
# standard error with what was wrong (a data file with its count of records read and lines
# skipped), leave the banner in the state the case gives (done, its warning or its error), end on
# a terminate signal with the expected exit status (1 when the start-up failed, 0
# otherwise) and leave no banner and no record. A company route or an airway with one bad line is
# also told at start-up (the airway) or when INIT A loads it; what the MCDU then says and what the
# plan holds is the crew-session test's (CDualFmcDamagedFilesTest, CDualFmcAirwayTest). Plandor runs headless (message boxes on standard
# error); fmgsrun runs beside it whenever the start-up got past the ini file, and reads its own
# files too (Options.ini, a --restore snapshot). Each start-up runs from an installation of its
# own (the programs linked into bin/ beside the run folder as assets/), as the resource bitmaps are
# read from beside the program. Each file reports alone, so one start-up takes
# every file of a case at once where one damaged file cannot hide another (a database that does
# not open ends the load, so each of those is a start-up of its own). The start-ups run a few at a
# time, each in a run folder and on records of its own. Prints the table of cases with the line
# each one printed and the banner's state.
#
#   BadFilesEndToEnd.sh <build folder>
# BAD_FILES_JOBS sets how many cases run at once (default 3); BAD_FILES_ONLY, an extended regular
# expression, runs only the start-ups "CASE FILE..." it matches. Exit 77 (skipped) without xvfb-run,
# xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"
export PLANDOR_HEADLESS=1
pristine=$E2E_WORK/pristine
cp -r "$E2E_RUN" "$pristine"
suffix=$PLANDOR_SHM_SUFFIX
jobs=${BAD_FILES_JOBS:-3}
only=${BAD_FILES_ONLY:-}

# A snapshot of the pristine run, written by fmgsrun --save, for the --restore cases.
e2e_start Plandor
e2e_wait_for 30 e2e_start_up_finished || e2e_fail "the pristine start-up did not finish"
(exec "$E2E_BUILD/tools/fmgsrun" --run-folder "$E2E_RUN" --save "$pristine/flight.snap" > "$E2E_WORK/save.log" 2>&1) &
saver=$!
E2E_PIDS+=("$saver")
e2e_wait_for 20 grep -q 'running on' "$E2E_WORK/save.log" || { cat "$E2E_WORK/save.log"; e2e_fail "fmgsrun did not run"; }
e2e_stop "$saver" || e2e_fail "fmgsrun did not end cleanly"
grep -q '^\[FMGS_ACT\]' "$pristine/flight.snap" || e2e_fail "fmgsrun --save wrote no snapshot"
e2e_stop || e2e_fail "the pristine Plandor did not end cleanly"

# make_bad FILE CASE: replaces the run folder's FILE (relative) by the bad case.
make_bad() {
  local file=$E2E_RUN/$1 size
  case $2 in
    missing) rm -f "$file" ;;
    empty) : > "$file" ;;
    half) size=$(stat -c %s "$file"); head -c $((size / 2)) "$pristine/$1" > "$file" ;;
    folder) rm -f "$file"; mkdir "$file" ;;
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
      [ "$1" = Plandor.ini ] && sed -i 's/^IterationRate = .*/IterationRate = -2147483649/' "$file" ;;
    values)
      # Values in range of their type that nothing can use: every font size at the 32-bit top; a
      # runway length below 0 (the line is skipped) and a course outside the circle (kept, and
      # told as a runway that answers as invalid).
      case $1 in
        Plandor.ini)
          sed -i -E 's/^(LargeFont|SmallFont|EcamFont|TitleFont|FmcLargeFont|FmcSmallFont|TapeFont) = .*/\1 = 2147483647/' "$file" ;;
        navdata/Runways.dat)
          sed -i 's/^EGLL,09L,IAA,3902,110.30,89.6,/EGLL,09L,IAA,3902,110.30,400.6,/' "$file"
          echo "EGLL,09R,IBB,-3902,109.50,89.6,51.4647,-0.4823,25,3" >> "$file" ;;
      esac ;;
    line)
      # One line out of range among good ones: the runway ident and the airway point of the issue.
      case $1 in
        navdata/Runways.dat) echo "EGLL,99999999,IRR,3902,110.30,269.7,51.4777,-0.4332,25,3" >> "$file" ;;
        navdata/Airways.dat) echo "EUR,UL9,50,BAD,-2147483649,-1e308,FL245,FL460,VOR,high" >> "$file" ;;
        # A waypoint of the ACT plan at latitude 1e308.
        flight.snap) sed -i '0,/^WPTS/s/^WPTS.*/WPTS\t = 1\nWAYPOINT0 = 1||BAD|1e308|-0.433200|0|5|2|0|0|0|0|0|0|0/' "$file" ;;
      esac ;;
  esac
}

# The line of a log that names the file with what was wrong (else any line that names it).
named_line() {
  local lines
  lines=$(grep -v '^QStandardPaths\|^\[message box\]' "$1" | grep -F "$2")
  grep -m1 -E 'warning|cannot|not |unreadable|records read|no \[' <<< "$lines" || head -n 1 <<< "$lines"
}

# What the bitmap loader says of a file made bad by CASE.
reason_of() {
  case $1 in
    missing) echo 'File not found' ;;
    folder) echo 'it is a folder, not a file' ;;
    half) echo 'the file is cut short' ;;
    *) echo '' ;;
  esac
}

# run_group N CASE FILE...: one start-up with every FILE made bad by CASE, in its own run folder
# and on records of its own (suffix _N). Writes a table row per file to group-N/rows, or its
# failure to group-N/failed.
run_group() {
  local n=$1 kind=$2 file name wanted=0 said computer log fmgsrun_args=() runner= fonts
  shift 2
  local dir=$E2E_WORK/group-$n banner
  mkdir -p "$dir/bin"
  # Linked where the file system allows it (the sanitizer builds are large), else copied.
  ln "$E2E_BIN/Plandor" "$E2E_BIN/Quindle" "$dir/bin/" 2> /dev/null ||
    cp "$E2E_BIN/Plandor" "$E2E_BIN/Quindle" "$dir/bin/" || { echo "$kind: cannot install the programs" > "$dir/failed"; exit 1; }
  E2E_BIN=$dir/bin
  E2E_RUN=$dir/assets
  E2E_LOG=$dir/program.log
  E2E_PIDS=()
  export PLANDOR_SHM_SUFFIX=${suffix}_$n
  trap e2e_end_run EXIT
  fail() { echo "$kind $*" > "$dir/failed"; exit 1; }
  cp -r "$pristine" "$E2E_RUN"
  : > "$E2E_LOG"
  : > "$dir/rows"
  for file in "$@"; do
    make_bad "$file" "$kind"
    case "$file $kind" in
      "Plandor.ini missing" | "Plandor.ini empty" | "Plandor.ini random") wanted=1 ;;
      "Plandor.ini "*) ;;
      Bitmaps/Cockpit.bmp* | Bitmaps/Buttons/*) wanted=1 ;;
      Bitmaps/*) ;;
      flight.snap*) runner=1; fmgsrun_args=(--restore "$E2E_RUN/flight.snap") ;;
      *) runner=1 ;;
    esac
  done
  e2e_start Plandor
  e2e_wait_for 30 e2e_start_up_finished || fail "$*: the start-up did not finish"
  banner="done $(e2e_field BannerDone) warning $(e2e_field BannerWarning) error $(e2e_field BannerError):"
  banner+=" $(e2e_field BannerMessageText)"
  fonts=$(e2e_field FontSizes)
  # fmgsrun beside it, on the same run folder.
  if [ -n "$runner" ] && e2e_field_is 0 BannerError; then
    : > "$dir/fmgsrun.log"
    (exec "$E2E_BUILD/tools/fmgsrun" --run-folder "$E2E_RUN" "${fmgsrun_args[@]}" > "$dir/fmgsrun.log" 2>&1) &
    computer=$!
    E2E_PIDS+=("$computer")
    e2e_wait_for 20 eval "grep -q 'running on' '$dir/fmgsrun.log' || ! kill -0 $computer 2> /dev/null" ||
      fail "$*: fmgsrun neither ran nor ended"
    if kill -0 "$computer" 2> /dev/null; then
      e2e_stop "$computer" > /dev/null || fail "$*: fmgsrun did not end cleanly on a terminate signal"
    else
      wait "$computer"
      [ $? -eq 1 ] || fail "$*: fmgsrun ended by itself with a status other than 1"
    fi
  fi
  e2e_terminate > /dev/null || fail "$*: Plandor did not end on a terminate signal"
  [ "$E2E_STATUS" -eq "$wanted" ] || fail "$*: Plandor's exit status $E2E_STATUS, not $wanted"
  e2e_wait_for 10 eval '[ -z "$(e2e_banner_pids)" ]' || fail "$*: the banner outlived Plandor"
  e2e_wait_for 10 e2e_records_gone > /dev/null || fail "$*: records left"
  for file in "$@"; do
    name=${file##*/}
    log=$E2E_LOG
    case $file in
      Options.ini | flight.snap) log=$dir/fmgsrun.log ;;
      Plandor.ini) ;;
      *) [ -z "$runner" ] || grep -q "$name" "$dir/fmgsrun.log" || fail "$file: fmgsrun does not name $name" ;;
    esac
    said=$(named_line "$log" "$name")
    if [ "$file $kind" = "Plandor.ini huge" ]; then
      # The line is cut and is no entry: the file reads as the one after it.
      [ -z "$said" ] || fail "$file: a complaint about a file that reads normally: $said"
      said="(nothing: the 10 MiB line is cut to 1023 characters and is no entry)"
    fi
    [ -n "$said" ] || fail "$file: $name is not named with what was wrong"
    case "$file $kind" in
      "flight.snap line")
        grep -q 'not restored, \[FMGS_ACT\] WAYPOINT0: latitude 1e308 outside -90 to 90' "$log" &&
          ! grep -q 'restored the flight plans' "$log" || fail "$file: the waypoint off the globe is restored: $said" ;;
      "Options.ini numbers")
        # AIRCRAFT = A320 became A1e308: no type, said, and the A320 model used.
        grep -q 'Options.ini: warning: Unknown aircraft in options file: Tag >AIRCRAFT<' "$log" ||
          fail "$file: the aircraft that is no type is not said: $(grep -F AIRCRAFT "$log")" ;;
      "Plandor.ini half")
        # The half file names none of the files searched later: each is told as a missing file
        # is, and the banner gives the database warning.
        for key in SID STAR MAPP Airways AirwaysIntercept; do
          grep -q "^Plandor: the .* file (none named) cannot be read: the ini file has no entry FILES $key\$" "$log" ||
            fail "$file: the missing $key entry is not told"
        done
        [ "$banner" = 'done 0 warning 1 error 0: "Unable to load Nav Data"' ] ||
          fail "$file: the banner does not warn of the files not named: $banner" ;;
      "Plandor.ini values")
        # Each size no display draws takes its nominal size, the id of its font, and is said.
        for font in LargeFont:213 SmallFont:160 EcamFont:200 TitleFont:266 FmcLargeFont:193 FmcSmallFont:140 \
          TapeFont:240; do
          grep -q "Tag >${font%:*}< under Title >OPTIONS< holds >2147483647<, outside 1 to 1000 tenths of a point: its nominal size ${font#*:} is used" "$log" ||
            fail "$file: ${font%:*} at 2147483647 is not told"
        done
        [ "$fonts" = "213 160 200 266 193 140 240" ] || fail "$file: the record's font sizes are $fonts" ;;
      "navdata/Runways.dat values")
        # The length below 0 is the one line skipped; the course outside the circle is kept and told.
        for told in "$E2E_LOG" "$dir/fmgsrun.log"; do
          grep -Eq "^$file: [0-9]+ records read, 1 lines skipped\$" "$told" &&
            grep -q "^$file: 1 runways kept with a course outside 0 to 360, which answer as invalid (the last: EGLL,09L,IAA,3902,110.30,400.6," "$told" ||
            fail "$file: the length and the course out of range are not told in ${told##*/}: $(grep -F "$name:" "$told")"
        done ;;
      Bitmaps/Cockpit.bmp*)
        grep -Eq "^Plandor: (the cockpit picture $file that Plandor.ini in .* names \(FILES MainPicture\) is missing|start-up error: .*Unable to load bitmap $file: it is a folder, not a file)\$" "$log" ||
          fail "$file: the picture is not told as $kind: $said" ;;
      Bitmaps/Buttons/*)
        # Named as the file opened, with the loader's reason.
        grep -Eq "^Plandor: start-up failed: .*$file.*Unable to load bitmap $file: $(reason_of "$kind")" "$log" ||
          fail "$file: the button image is not told as the file opened with its reason: $said" ;;
      Bitmaps/*)
        grep -Eq "^Bitmap resource [0-9]+ \(.*/$file\) not loaded: Unable to load bitmap .*$file: $(reason_of "$kind")" "$log" ||
          fail "$file: the resource is not told with what is wrong: $said" ;;
      Plandor.ini* | Options.ini* | flight.snap* | *missing) ;;
      *" line")
        grep -Eq "^$file: [0-9]+ records read, 1 lines skipped\$" "$E2E_LOG" ||
          fail "$file: the line out of range is not the one line skipped: $(grep -F "$name:" "$E2E_LOG")" ;;
      *)
        # Named as the file opened, from the run folder: navdata/qztvor.dat, never navdata\qztvor.dat.
        grep -Eq "^$file: [0-9]+ records read, [0-9]+ lines skipped" "$E2E_LOG" ||
          fail "$file: no record count for the file opened: $(grep -F "$name:" "$E2E_LOG")" ;;
    esac
    case $file in
      # A failed start-up shows its error; a resource missing only its line on standard error.
      Bitmaps/Cockpit.bmp | Bitmaps/Buttons/*)
        [[ "$banner" == "done 0 warning 0 error 1:"* ]] || fail "$file: the banner does not show the failed start: $banner" ;;
      Bitmaps/*)
        [ "$wanted" = 1 ] || [ "$banner" = 'done 1 warning 0 error 0: ""' ] ||
          fail "$file: the banner is not done without the resource: $banner" ;;
    esac
    printf '%-20s %-8s %s  %.200s  [banner %.60s]\n' "$file" "$kind" "$E2E_STATUS" "$said" "$banner" >> "$dir/rows"
  done
}

databases="navdata/Runways.dat navdata/Airports.dat navdata/Fixes.dat navdata/qztvor.dat navdata/qztndb.dat"
searched="navdata/sid.dat navdata/star.dat navdata/mapp.dat navdata/Airways.dat navdata/AirwaysIntercept.dat"
resources=$(cd "$pristine/Bitmaps" && ls -- *[0-9][0-9][0-9].bmp | sed 's|^|Bitmaps/|' | tr '\n' ' ')
groups=(
  "missing Plandor.ini" "empty Plandor.ini" "random Plandor.ini" "half Plandor.ini"
  "missing navdata/Runways.dat" "missing navdata/Airports.dat" "missing navdata/Fixes.dat"
  "missing navdata/qztvor.dat" "missing navdata/qztndb.dat" "missing $searched Options.ini flight.snap"
  "empty $databases $searched Options.ini flight.snap"
  "half $databases $searched Options.ini flight.snap"
  "random $databases $searched Options.ini flight.snap"
  "numbers Plandor.ini $databases $searched Options.ini flight.snap"
  "huge Plandor.ini navdata/Runways.dat navdata/sid.dat Options.ini flight.snap"
  "line navdata/Runways.dat navdata/Airways.dat flight.snap"
  "values Plandor.ini navdata/Runways.dat"
  "missing $resources Bitmaps/Buttons/AdirsClr/OffOut.bmp" "random $resources" "half $resources"
  "folder Bitmaps/NdBackground131.bmp Bitmaps/Buttons/AdirsClr/OffOut.bmp"
  "missing Bitmaps/Cockpit.bmp" "folder Bitmaps/Cockpit.bmp"
)

n=0
for group in "${groups[@]}"; do
  [ -z "$only" ] || [[ "$group" =~ $only ]] || continue
  n=$((n + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n
  done
  (run_group "$n" $group) &
done
wait

failed=0
for ((i = 1; i <= n; i++)); do
  if [ -f "$E2E_WORK/group-$i/failed" ]; then
    echo "FAILED: $(cat "$E2E_WORK/group-$i/failed")"
    tail -n 20 "$E2E_WORK/group-$i/program.log"
    failed=1
  elif [ ! -s "$E2E_WORK/group-$i/rows" ]; then
    echo "FAILED: start-up $i gave no result"
    failed=1
  fi
done
cat "$E2E_WORK"/group-*/rows 2> /dev/null | sort
[ "$failed" -eq 0 ] || e2e_fail "some of $n start-ups failed"
echo "$(cat "$E2E_WORK"/group-*/rows | wc -l) cases in $n start-ups"
e2e_pass
