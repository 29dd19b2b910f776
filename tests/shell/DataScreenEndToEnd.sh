#!/usr/bin/env bash
# End-to-end run of the data screen in Plandor, in a private Xvfb display under records of its own:
# with the arrow keys the view is brought onto the data-screen panel and area 8 (picture x 806 to
# 1096, y 2190 to 2570), where the take-off data page of the start-up matches the golden image the
# display-manager tests paint on a zeroed record; a click on the panel's right key steps the
# sub-page to 2, and the data screen writes the BEFORE START checklist into its text block.
#
#   DataScreenEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
golden=$(cd "$(dirname "$0")/../shell/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# Area 8, the panel's right key, and the golden image's tolerance: a channel may differ by 24 of
# 255 (about 10 %) on at most 0.5 % of the pixels.
area=(838 2240 210 250)
right_key=(956 2520)
fuzz=10
allowed=260

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_start_frames || e2e_fail "the frames did not start"
# The view from x 0 to 806 and from y 2570 minus the view's height to 2190 shows both whole.
e2e_bring_into_view Right Left 120 700 || e2e_fail "cannot scroll right onto the data screen"
e2e_bring_into_view Down Up 1860 2190 || e2e_fail "cannot scroll down onto the data screen"
e2e_view_size || e2e_fail "no view size"
[ $((E2E_VIEW_X + E2E_VIEW_W)) -ge 1096 ] && [ $((E2E_VIEW_Y + E2E_VIEW_H)) -ge 2570 ] ||
  e2e_fail "the view at $E2E_VIEW_X $E2E_VIEW_Y ($E2E_VIEW_W x $E2E_VIEW_H) does not show the data screen whole"

# A round of the visible areas draws the data screen in its turn.
sleep 1
e2e_screenshot "$E2E_WORK/shot.png" || e2e_fail "no screenshot"
e2e_crop_shot "$E2E_WORK/shot.png" "${area[@]}" "$E2E_WORK/area.png" || e2e_fail "cannot crop area 8"
e2e_compare "$E2E_WORK/area.png" "$golden/datascreen-startup.png" "$fuzz" "$allowed" ||
  e2e_fail "the data screen differs from its start-up golden image ($E2E_DIFFERENT pixels)"

e2e_click_at "${right_key[@]}" || e2e_fail "cannot click the data-screen panel's right key"
e2e_wait_for 5 e2e_field_is 2 DataScreenSubPage || e2e_fail "the sub-page reads $(e2e_field DataScreenSubPage)"
e2e_wait_for 5 e2e_field_is '"         BEFORE START "' DataScreenLine0 ||
  e2e_fail "line 0 reads $(e2e_field DataScreenLine0)"

e2e_stop || e2e_fail "Plandor did not stop"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
