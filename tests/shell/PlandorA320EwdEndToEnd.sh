#!/usr/bin/env bash
# End-to-end run of the A320-family E/WD in Plandor, in a private Xvfb display under records of its
# own. The display feeder, as the host, writes the scenario's take-off state (EPR engines with the
# fuel-flow readout at FLEX thrust, flaps 1+F, the take-off memo) into the record; from frame 20
# the Right key brings the E/WD area into view, and its picture matches the golden image the
# display-manager tests paint from the same state.
#
#   PlandorA320EwdEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/../shell/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# The E/WD area of the picture, and the golden images' tolerance: a channel may differ by 24 of
# 255 (about 10 %) on at most 0.3 % of the pixels.
ewd_area=(1107 1807 370 370)
fuzz=10
allowed=410

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
"$E2E_BUILD/tools/displayfeed" --ecam --once --ecam-state A320EwdTakeOff >> "$E2E_WORK/feed.log" 2>&1 ||
  e2e_fail "the feeder cannot write the take-off state: $(cat "$E2E_WORK/feed.log")"
[ "$(e2e_field --at 67580 i32)" = "4" ] || e2e_fail "the engine type reads $(e2e_field --at 67580 i32)"

e2e_start_frames || e2e_fail "no frames"
e2e_bring_into_view Right Left 500 1060 || e2e_fail "cannot bring the E/WD area into view"
sleep 2
e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
e2e_crop_shot "$E2E_WORK/shot.png" "${ewd_area[@]}" "$E2E_WORK/ewd.png" || e2e_fail "cannot crop the E/WD area"
e2e_compare "$E2E_WORK/ewd.png" "$golden/ecam-ewd-a320-takeoff.png" "$fuzz" "$allowed" ||
  e2e_fail "the E/WD area differs from the take-off state's golden image ($E2E_DIFFERENT pixels)"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
