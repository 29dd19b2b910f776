#!/usr/bin/env bash
# One terminate signal ends Plandor at every stage of its life. During start-up, before its window
# shows: Plandor finishes loading and ends with exit status 0, detached from both records. While a
# start-up message box is open (a navaid folder that holds no station files stops the navaid
# load with a box): the signal closes the box and ends Plandor with exit status 0, detached from
# both records, and the banner it started ends with it; a banner started beforehand stands in for a
# host that holds the simulation record, so both attach counters are seen to come back to where
# they were. (The frames stage is the end
# of PlandorEndToEnd.sh.)
#
#   PlandorSignalEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# Start-up: the signal comes once the banner has attached, while the databases load.
e2e_start Plandor
e2e_wait_for 30 e2e_field_is 2 AttachCount || e2e_fail "the banner never attached"
e2e_find_main_window && echo "note: the window was already shown when the signal was sent"
e2e_stop || e2e_fail "one terminate signal during start-up did not end Plandor cleanly"
e2e_record_gone --terrain || e2e_fail "Plandor left the terrain record after start-up"
# Its banner saw a clean start-up and closes itself; its detach, the last, removes the record.
e2e_wait_for 20 e2e_record_gone || e2e_fail "the simulation record is still there after start-up"

# A message box.
mkdir "$E2E_RUN/no-navaids"
sed -i 's/^NavData = .*/NavData = no-navaids/' "$E2E_RUN/Plandor.ini"

e2e_start Quindle
host=$E2E_PID
e2e_wait_for 20 e2e_field_is 1 AttachCount || e2e_fail "the host stand-in did not attach"
e2e_record_gone --terrain || e2e_fail "a terrain record exists before Plandor starts"

e2e_start Plandor
plandor=$E2E_PID
box_open() { box=$(e2e_window_titled InitialiseNavDataBase) && [ -n "$box" ]; }
e2e_wait_for 60 box_open || e2e_fail "no message box for the missing navaid files"
# Host, Plandor and Plandor's banner on the simulation record; Plandor alone on the terrain record.
e2e_field_is 3 AttachCount || e2e_fail "simulation attach counter $(e2e_field AttachCount) with the box open"
e2e_field_is 1 --terrain AttachCount || e2e_fail "terrain attach counter $(e2e_field --terrain AttachCount)"

e2e_stop "$plandor" || e2e_fail "one terminate signal did not end Plandor cleanly"
box_open && e2e_fail "the message box is still open"
# Plandor's banner, left in its warning state, ends with Plandor and gives back its count.
e2e_record_gone --terrain || e2e_fail "Plandor left the terrain record"
e2e_wait_for 20 e2e_field_is 1 AttachCount || e2e_fail "simulation attach counter $(e2e_field AttachCount), not back to 1"
[ -z "$(e2e_other_window_pids)" ] || e2e_fail "Plandor's banner is still open after Plandor ended"

e2e_stop "$host" || e2e_fail "the host stand-in did not end cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
