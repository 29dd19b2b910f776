#!/usr/bin/env bash
# One front end and one flight-management computer per record. A second Plandor and a second
# fmgsrun on a record that a live one holds are refused with a message naming the record and the
# suffix, end with status 1 and leave the record byte for byte as it was (Plandor) or uncounted
# (fmgsrun). A record left by a Plandor that was killed keeps its count: the next Plandor says so,
# starts the count afresh, and its shutdown removes the record.
#
#   RecordOwnersEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"
record=/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX

# A second front end.
e2e_start Plandor
first=$E2E_PID
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close"
cp "$record" "$E2E_WORK/before.bin" || e2e_fail "no record at $record"
: > "$E2E_WORK/second.log"
(cd "$E2E_RUN" && PLANDOR_HEADLESS=1 exec "$E2E_BIN/Plandor" > "$E2E_WORK/second.log" 2>&1) &
second=$!
E2E_PIDS+=("$second")
e2e_wait_ended "$second" 30 || e2e_fail "the second Plandor kept running"
[ "$E2E_STATUS" -eq 1 ] || e2e_fail "the second Plandor ended with status $E2E_STATUS"
grep -q "another Plandor runs on the record GenericSimSharedMemory$PLANDOR_SHM_SUFFIX (PLANDOR_SHM_SUFFIX \"$PLANDOR_SHM_SUFFIX\")" \
  "$E2E_WORK/second.log" || { cat "$E2E_WORK/second.log"; e2e_fail "the refusal does not name the record and the suffix"; }
cmp -s "$E2E_WORK/before.bin" "$record" || e2e_fail "the second Plandor changed the record"
[ -z "$(e2e_banner_pids)" ] || e2e_fail "the second Plandor started a banner"

# A second computer.
(cd "$E2E_BUILD" && exec tools/fmgsrun > "$E2E_WORK/fmgsrun.log" 2>&1) &
computer=$!
E2E_PIDS+=("$computer")
e2e_wait_for 30 grep -q "running on" "$E2E_WORK/fmgsrun.log" || { cat "$E2E_WORK/fmgsrun.log"; e2e_fail "fmgsrun did not run"; }
grep -q "data paths are taken from $E2E_RUN (the folder Plandor runs in)" "$E2E_WORK/fmgsrun.log" ||
  { cat "$E2E_WORK/fmgsrun.log"; e2e_fail "fmgsrun did not take Plandor's run folder"; }
e2e_field_is 2 AttachCount || e2e_fail "attach counter $(e2e_field AttachCount) with fmgsrun"
(cd "$E2E_BUILD" && exec tools/fmgsrun > "$E2E_WORK/fmgsrun2.log" 2>&1) &
computer2=$!
E2E_PIDS+=("$computer2")
e2e_wait_ended "$computer2" 30 || e2e_fail "the second fmgsrun kept running"
[ "$E2E_STATUS" -eq 1 ] || e2e_fail "the second fmgsrun ended with status $E2E_STATUS"
grep -q "another fmgsrun runs on the record GenericSimSharedMemory$PLANDOR_SHM_SUFFIX" "$E2E_WORK/fmgsrun2.log" ||
  { cat "$E2E_WORK/fmgsrun2.log"; e2e_fail "the second fmgsrun's refusal does not name the record"; }
e2e_field_is 2 AttachCount || e2e_fail "attach counter $(e2e_field AttachCount) after the second fmgsrun"
e2e_stop "$computer" || e2e_fail "fmgsrun did not end cleanly"
e2e_stop "$first" || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "records left behind"

# A record left by a killed Plandor.
e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
kill -KILL "$E2E_PID"
wait "$E2E_PID" 2> /dev/null
e2e_wait_for 20 eval '[ -z "$(e2e_banner_pids)" ]' || e2e_fail "the banner outlived the killed Plandor"
e2e_field_is 1 AttachCount || e2e_fail "the killed Plandor left attach counter $(e2e_field AttachCount), not 1"
: > "$E2E_LOG"
e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start on the stale record"
grep -q "was left with attach count 1 by programs that ended without detaching" "$E2E_LOG" ||
  e2e_fail "the stale count was not named"
e2e_wait_banner_gone || e2e_fail "attach counter $(e2e_field AttachCount), not 1 after the banner closed"
e2e_stop || e2e_fail "Plandor did not end cleanly on the taken-over record"
e2e_records_gone || e2e_fail "the taken-over records were not removed"
e2e_pass
