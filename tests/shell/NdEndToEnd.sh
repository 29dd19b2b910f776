#!/usr/bin/env bash
# End-to-end run of the two NDs in Plandor, in a private Xvfb display under records of its own.
# The terrain feeder writes the test terrain around the ND scene's aircraft, the display feeder
# the ARC scene with its route into both sides' ND blocks and streams the route, and powers both
# PFDs with the climb state (an unpowered PFD would take the ND screen); after the first
# click the captain ND area (picture 420, 1807) in the start view matches the ND unit's golden
# image of that scene, and with Right held until the view stops at the right edge of the picture
# the first officer's ND area (1760, 1807) matches side 1's golden image once its terrain sweep has
# passed (with the full update, which draws both sides every paint).
#
#   NdEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/../nd/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# The two ND areas, and the golden images' tolerance: a channel may differ by 24 of 255 (about
# 10 %) on at most 0.3 % of the pixels.
captain_area=(420 1807 370 370)
officer_area=(1760 1807 370 370)
fuzz=10
allowed=410

# The scene's aircraft position and the terrain spacing the golden images are drawn over.
terrain() {
  "$E2E_BUILD/tools/terrainfeed" --latitude 51.47 --longitude -0.40 --spacing 2.5 >> "$E2E_WORK/feed.log" 2>&1
}

# Lets the terrain sweep and a round of the visible areas pass, then crops the area.
area_shot() {
  sleep "$1"
  shift
  e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
  e2e_crop_shot "$E2E_WORK/shot.png" "$@" || e2e_fail "cannot crop the area"
}

e2e_start Plandor
e2e_wait_for 30 e2e_field_is 2 AttachCount || e2e_fail "the record did not come up"
e2e_wait_for 10 terrain || e2e_fail "the terrain feeder could not write: $(tail -n 1 "$E2E_WORK/feed.log")"
"$E2E_BUILD/tools/displayfeed" --nd Climb >> "$E2E_WORK/feed.log" 2>&1 &
E2E_PIDS+=("$!")
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
[ "$(e2e_field --at 68440 u32)" = 3 ] || e2e_fail "the captain ND mode reads $(e2e_field --at 68440 u32)"
e2e_start_frames || e2e_fail "the frames did not start"
e2e_wait_for 10 e2e_frames_at_least 21 || e2e_fail "no frame 21"
e2e_view || e2e_fail "no view"
[ "$E2E_VIEW_X" = 0 ] && [ "$E2E_VIEW_Y" = 1600 ] || e2e_fail "start view $E2E_VIEW_X $E2E_VIEW_Y"

area_shot 15 "${captain_area[@]}" "$E2E_WORK/captain.png"
e2e_compare "$E2E_WORK/captain.png" "$golden/UnitArc.png" "$fuzz" "$allowed" ||
  e2e_fail "the captain ND differs from its golden image ($E2E_DIFFERENT pixels)"

e2e_hold_key Right stop || e2e_fail "holding Right"
e2e_view_size || e2e_fail "no view size"
[ "$E2E_VIEW_X" = $((2730 - E2E_VIEW_W)) ] || e2e_fail "the view stopped at $E2E_VIEW_X, not $((2730 - E2E_VIEW_W))"
# Side 1 is drawn only in its turn of the visible areas, so its terrain sweep would take minutes:
# the full update draws both sides every paint.
e2e_set OptFullUpdate 1 > /dev/null || e2e_fail "cannot set OptFullUpdate"
area_shot 15 "${officer_area[@]}" "$E2E_WORK/officer.png"
e2e_compare "$E2E_WORK/officer.png" "$golden/UnitArcSide1.png" "$fuzz" "$allowed" ||
  e2e_fail "the first officer's ND differs from its golden image ($E2E_DIFFERENT pixels)"

e2e_stop || e2e_fail "Plandor did not stop"
e2e_pass
