#!/usr/bin/env bash
# A failed start is reported as one. Without a display Plandor says so and ends with exit status 2
# before anything is attached; a start-up that cannot attach its records (a suffix too long for
# the record names) ends by itself after its message with status 1; a start-up that fails later
# (no main picture) shows its message box until a terminate signal, then ends with status 1,
# and the banner it started ends with it, so no banner and no record is left.
#
#   PlandorFailedStartEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# No display at all, and a display that cannot be reached.
for display in "" ":4093"; do
  : > "$E2E_LOG"
  (cd "$E2E_RUN" && DISPLAY=$display WAYLAND_DISPLAY= exec "$E2E_BIN/Plandor" >> "$E2E_LOG" 2>&1) &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  e2e_wait_ended "$E2E_PID" 20 || e2e_fail "Plandor with DISPLAY '$display' did not end by itself"
  [ "$E2E_STATUS" -eq 2 ] || e2e_fail "Plandor with DISPLAY '$display' ended with status $E2E_STATUS, not 2"
  grep -q "Plandor: cannot open a display" "$E2E_LOG" || e2e_fail "no display message for DISPLAY '$display'"
  e2e_records_gone || e2e_fail "a record was made without a display"
done

# Records that cannot be made: the program ends by itself once its message is out.
: > "$E2E_LOG"
long=_a_suffix_far_too_long_for_the_forty_three_character_name_field
(cd "$E2E_RUN" && PLANDOR_SHM_SUFFIX=$long PLANDOR_HEADLESS=1 exec "$E2E_BIN/Plandor" >> "$E2E_LOG" 2>&1) &
E2E_PID=$!
E2E_PIDS+=("$E2E_PID")
e2e_wait_ended "$E2E_PID" 30 || e2e_fail "Plandor with a suffix that does not fit kept running"
[ "$E2E_STATUS" -eq 1 ] || e2e_fail "Plandor with a suffix that does not fit ended with status $E2E_STATUS"
grep -q "$long" "$E2E_LOG" || e2e_fail "the message does not name the suffix"

# A start-up that fails at the main picture.
: > "$E2E_LOG"
rm "$E2E_PICTURE"
e2e_start Plandor
box_open() { box=$(e2e_window_titled UpdateDisplay) && [ -n "$box" ]; }
e2e_wait_for 60 box_open || e2e_fail "no message box for the missing picture"
[ -n "$(e2e_banner_pids)" ] || e2e_fail "no banner runs during the start-up"
e2e_terminate || e2e_fail "Plandor did not end on a terminate signal"
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "a failed start-up ended with status 0"
grep -q "Unable to load bitmap\|LoadPicture" "$E2E_LOG" || e2e_fail "no picture message"
e2e_wait_for 10 eval '[ -z "$(e2e_banner_pids)" ]' || e2e_fail "the banner still runs after Plandor ended"
e2e_wait_for 10 e2e_records_gone || e2e_fail "records left after a failed start-up"
e2e_pass
