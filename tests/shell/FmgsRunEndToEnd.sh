#!/usr/bin/env bash
# The flight-management computer beside the running Plandor: the feeder writes the preflight host
# inputs, fmgsrun attaches and steps the computer, the captain's MCDU shows its first page (the
# screen copy the A320 panels read: the aircraft identification page), a click on the panel's INIT key brings up INIT A, and SIGTERM
# ends fmgsrun cleanly with the attach counter back where it was. Between the two, the city pair
# EGLL/LFPG typed on the panel's keyboard into INIT A and its first company route picked on ROUTE
# SELECTION make a flight plan. The scratch pad as the crew uses it: a wrong cost index brings its
# message, a key typed over the message goes onto the entry under it, and CLR then a line key deletes the
# plan's discontinuity. With the cruise host inputs fed after it, the route block the ND reads
# fills (a waypoint count and a mailbox index that moves) and a speed is commanded; when fmgsrun
# ends, the screens it leaves are unpowered.
#
#   FmgsRunEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
. "$(dirname "$0")/../e2e/e2e_mcdu.sh"
e2e_init "$@"

# The title row and data line r of the captain's screen copy (McduScreenCopy[0]).
copy=$e2e_mcdu_copy
title() { e2e_mcdu_title "$copy"; }
data_line() { e2e_mcdu_line "$copy" "$1"; }
title_has() { e2e_mcdu_title_has "$1"; }
data_line_has() { data_line "$1" | grep -q -- "$2"; }
# The pixels of the scratch-pad line (picture rectangle) that a message or an entry lights.
lit_scratch_pad() {
  local white amber
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" 820 2787 213 13 "$E2E_WORK/pad.png" &&
    white=$(e2e_count_colour "$E2E_WORK/pad.png" '#FFFFFF') && amber=$(e2e_count_colour "$E2E_WORK/pad.png" '#FB8D2D') &&
    echo $((white + amber))
}
message_shown() { local n; n=$(lit_scratch_pad) && [ "$n" -gt 60 ]; }
pad_lit() { local n; n=$(lit_scratch_pad) && [ "$n" -gt 10 ]; }

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_banner_gone || e2e_fail "the start-up banner stays attached"
attached=$(e2e_field AttachCount)

"$E2E_BUILD/tools/displayfeed" --once --fmgs FmgsPreflight >> "$E2E_LOG" 2>&1 || e2e_fail "the feeder failed"
(cd "$E2E_RUN" && exec "$E2E_BUILD/tools/fmgsrun" >> "$E2E_LOG" 2>&1) &
runner=$!
E2E_PIDS+=("$runner")
e2e_wait_for 20 title_has "A320" || e2e_fail "no first page in the screen copy: '$(title)'"
e2e_field_is $((attached + 1)) AttachCount || e2e_fail "fmgsrun is not attached: $(e2e_field AttachCount)"

e2e_bring_into_view Right Left 200 700 || e2e_fail "cannot scroll onto the MCDU"
# The whole panel down to its bottom keys ("/" at y 3052) lies in view from 2400 on.
e2e_bring_into_view Down Up 2400 2500 || e2e_fail "cannot scroll onto the MCDU"
e2e_mcdu_enter_city_pair || e2e_fail "no flight plan"

# A wrong entry and its message: a letter as the tropopause (6R) brings FORMAT ERROR into the
# scratch pad. A key typed over the message goes onto the entry under it (the message never becomes
# part of it; 6R took the A), which 5L takes as the cost index.
# Messages the loaded plan raised are taken away first (CLR on each), so that 6R takes the A.
for ((tries = 0; tries < 6; tries++)); do
  message_shown || break
  e2e_mcdu_click CLR || e2e_fail "cannot click CLR"
  sleep 0.5
done
e2e_mcdu_type A || e2e_fail "cannot type A"
e2e_mcdu_click R6 || e2e_fail "cannot click R6"
e2e_wait_for 10 message_shown || e2e_fail "no message in the scratch pad ($(lit_scratch_pad) pixels lit)"
e2e_screenshot "$E2E_WORK/format-error.png"
e2e_mcdu_type 5 || e2e_fail "keying over the message: $(e2e_mcdu_scratch_pad)"
e2e_mcdu_click L5 || e2e_fail "cannot click L5"
e2e_wait_for 10 data_line_has 4 "^ *5" || e2e_fail "the cost index 5 is not shown: '$(data_line 4)'"

# CLR then a line key on the discontinuity after the origin deletes it: CLR on the empty scratch
# pad shows "CLR", and 2L sends it with the key.
e2e_mcdu_click FPLN || e2e_fail "cannot click F-PLN"
e2e_wait_for 10 data_line_has 1 "DISCONTINUITY" || e2e_fail "no discontinuity on F-PLN line 2: '$(data_line 1)'"
e2e_mcdu_click CLR || e2e_fail "cannot click CLR"
e2e_wait_for 10 pad_lit || e2e_fail "no CLR in the scratch pad"
e2e_mcdu_click L2 || e2e_fail "cannot click L2"
e2e_wait_for 10 e2e_field_is '"CLR"' --at $((e2e_mcdu_keys + 12)) text:25 || e2e_fail "2L did not send CLR: $(e2e_mcdu_scratch_pad)"
gone() { ! data_line_has 1 "DISCONTINUITY"; }
e2e_wait_for 10 gone || e2e_fail "the discontinuity stays: '$(data_line 1)'"
e2e_screenshot "$E2E_WORK/no-discontinuity.png"

# In cruise the mailbox streams the plan one waypoint every two frames and a speed is commanded.
"$E2E_BUILD/tools/displayfeed" --once --fmgs FmgsCruise >> "$E2E_LOG" 2>&1 || e2e_fail "the cruise feed failed"
positive() { local n; n=$(e2e_field "$1") && [ "$n" -gt 0 ] 2> /dev/null; }
commanded() { positive FmgsCommandCas || positive FmgsCommandMach; }
e2e_wait_for 10 positive FmgsRouteForNd.NdWayPointCount ||
  e2e_fail "no route points for the ND: $(e2e_field FmgsRouteForNd.NdWayPointCount)"
first=$(e2e_field NdMailIndex) || e2e_fail "cannot read the mailbox index"
index_moved() { [ "$(e2e_field NdMailIndex)" != "$first" ]; }
e2e_wait_for 5 index_moved || e2e_fail "the mailbox index stays at $first"
e2e_wait_for 5 commanded ||
  e2e_fail "no speed command: CAS $(e2e_field FmgsCommandCas), Mach $(e2e_field FmgsCommandMach)"

e2e_stop "$runner" || e2e_fail "fmgsrun did not end cleanly"
e2e_field_is 0 --at $((copy + 369)) u8 || e2e_fail "the captain's screen stays powered after fmgsrun"
e2e_field_is "$attached" AttachCount || e2e_fail "the attach counter is $(e2e_field AttachCount), not $attached"
e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
