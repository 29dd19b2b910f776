#!/usr/bin/env bash
# End-to-end run of Plandor on the default data in a private Xvfb display, under records of its
# own: the record is created with this version and counts the banner in while it runs, the banner
# closes itself after a clean start-up, a left click starts the frames at the start view, held
# arrow keys move the view to the end of its range and back towards a chosen position, a drag moves
# the picture with the pointer, the record is read and written by offset while Plandor runs, and a
# terminate signal ends Plandor and removes the record. Every screenshot is compared with the
# cockpit picture leaving out the glass display areas, where the display units draw, and the places
# of the panels that draw in those views.
#
#   PlandorEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

"$E2E_BUILD/tools/AssetGenerator" --display-areas > "$E2E_WORK/faces.txt" || e2e_fail "no display areas"
# The units draw on their faces and a few pixels into the frames around them (the speed tape's
# masks reach 5 pixels left of the PFD, the vertical speed scale's 7 right): left out with them.
awk '{ print $1 - 8, $2 - 8, $3 + 16, $4 + 16 }' "$E2E_WORK/faces.txt" > "$E2E_WORK/areas.txt"
# The places of the panels that draw their controls in the views compared below (FCU, glareshields,
# clock, EFIS/DMC switching, the third audio control panel, both EFIS control panels, the third
# radio management panel, the ventilation and EFIS switching panels, the overhead panels of the top
# view) are left out as well.
cat >> "$E2E_WORK/areas.txt" << 'PLACES'
976 1595 561 201 FCU
0 1610 640 201 GLARESHIELD CAPT
1875 1597 851 201 GLARESHIELD F/O
813 1794 271 421 CLOCK
0 2205 251 331 EFIS/DMC CAPT
2320 2200 251 121 EFIS/DMC F/O
1562 153 311 176 ACP 3
641 1594 330 203 EFIS CONTROL CAPT
1536 1594 330 203 EFIS CONTROL F/O
1564 0 310 160 RMP 3
1567 920 286 71 VENTILATION
1079 2587 451 131 EFIS SWITCHING
898 500 670 211 ELECTRICAL
898 370 670 111 FUEL
898 712 670 226 AIR CONDITIONING
898 229 670 141 HYDRAULICS
898 97 670 135 FIRE
898 950 670 131 ANTI ICE
1567 832 288 88 CARGO SMOKE
1567 563 288 101 FLT CTL RIGHT
1567 663 293 171 CARGO HEAT
613 405 286 96 FLT CTL LEFT
613 580 286 121 EMER ELEC PWR
613 700 286 96 GPWS
613 975 286 81 CALLS
613 508 286 86 EVACUATION
613 800 286 77 RECORDER
PLACES
picture_width=$(identify -format %w "$E2E_PICTURE") || e2e_fail "cannot read the picture"

e2e_start Plandor

# The record exists with this program's version, and the banner is counted in while it runs.
e2e_wait_for 30 e2e_field_is 2 AttachCount || e2e_fail "the banner never attached ($(e2e_field AttachCount))"
version=$(e2e_field VersionString)
[ "$version" = '" QX_P_0001_02_genericSim.h $Revision: 5.5.5"' ] || e2e_fail "version text '$version'"

# A clean start-up: the banner closes itself once loading is done.
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"

# The first left click starts the frames at the start view.
e2e_start_frames || e2e_fail "no frames"
[ "$(grep -m 1 '^view ' "$E2E_LOG")" = "view 0 1600" ] || e2e_fail "the first frame's view is not 0 1600"
first=$(e2e_field FrameCounter)
sleep 1
e2e_frames_at_least $((first + 1)) || e2e_fail "the frame counter does not advance"
e2e_wait_view_still || e2e_fail "the view moves by itself"
e2e_screenshot "$E2E_WORK/start.png" || e2e_fail "no screenshot"
e2e_shows_view "$E2E_WORK/start.png" "$E2E_WORK/areas.txt" ||
  e2e_fail "the window does not show the picture at the start view ($E2E_DIFFERENT pixels differ)"

# Right held until the view stops: the right end of the range, where the picture's right edge
# meets the window's.
e2e_hold_key Right stop || e2e_fail "holding Right"
right_end=$E2E_VIEW_X
e2e_view_size || e2e_fail "no window geometry"
echo "holding Right stops the view at x $right_end (picture width $picture_width, view width $E2E_VIEW_W)"
[ "$right_end" -eq $((picture_width - E2E_VIEW_W)) ] ||
  e2e_fail "the view stopped at x $right_end"
e2e_screenshot "$E2E_WORK/right.png" && e2e_shows_view "$E2E_WORK/right.png" "$E2E_WORK/areas.txt" ||
  e2e_fail "the window does not show the picture at x $right_end"

# Left held back to a chosen position, then the top of the picture.
wanted=$((right_end - 200))
e2e_hold_key Left "$wanted" || e2e_fail "holding Left"
# (On a busy machine the key may come up several frames late.)
[ "$E2E_VIEW_X" -le "$wanted" ] && [ "$E2E_VIEW_X" -ge 0 ] ||
  e2e_fail "holding Left to x $wanted left the view at x $E2E_VIEW_X"
echo "holding Left to x $wanted left the view at x $E2E_VIEW_X"
left_x=$E2E_VIEW_X
e2e_hold_key Up stop || e2e_fail "holding Up"
[ "$E2E_VIEW_X $E2E_VIEW_Y" = "$left_x 0" ] || e2e_fail "the view is at $E2E_VIEW_X $E2E_VIEW_Y"
e2e_screenshot "$E2E_WORK/top.png" && e2e_shows_view "$E2E_WORK/top.png" "$E2E_WORK/areas.txt" ||
  e2e_fail "the window does not show the picture at the top"
# A part of the picture where no panel draws (at the view's right edge, right of every panel place
# of the top rows) as a crop, against the same rectangle of the picture saved as a .bmp.
crop_x=$((left_x + E2E_VIEW_W - 140))
e2e_crop_shot "$E2E_WORK/top.png" $crop_x 50 120 80 "$E2E_WORK/crop.png" &&
  e2e_crop_picture $crop_x 50 120 80 "$E2E_WORK/crop.bmp" || e2e_fail "cannot crop"
e2e_compare "$E2E_WORK/crop.png" "$E2E_WORK/crop.bmp" || e2e_fail "the crop differs ($E2E_DIFFERENT pixels)"
e2e_compare "$E2E_WORK/crop.png" "$E2E_WORK/crop.bmp" 5 10 || e2e_fail "the crop differs beyond the tolerance"

# A drag: the picture follows the pointer, pixel for pixel.
px=$((left_x + 400)) py=300
e2e_press_at "$px" "$py" || e2e_fail "cannot press at $px $py"
read -r wx wy <<< "$(e2e_window_point "$px" "$py")"
xdotool mousemove --window "$E2E_WINDOW" --sync $((wx - 60)) $((wy - 40))
e2e_release
e2e_wait_view_still || e2e_fail "the view does not settle after the drag"
[ "$E2E_VIEW_X $E2E_VIEW_Y" = "$((left_x + 60)) 40" ] || e2e_fail "the drag left the view at $E2E_VIEW_X $E2E_VIEW_Y"

# The live record, by offset: the host's refresh request byte and a byte of the A320 block.
[ "$(e2e_field --at 2075 u8)" = "0" ] || e2e_fail "PanelRefreshRequest at 2075 is not 0"
e2e_set --at 129228 u8 1 && [ "$(e2e_field --at 129228 u8)" = "1" ] || e2e_fail "cannot write 129228"
e2e_set --at 2075 u8 1 && [ "$(e2e_field PanelRefreshRequest)" = "1" ] || e2e_fail "cannot write 2075"
first=$(e2e_field FrameCounter)
e2e_wait_for 5 e2e_frames_at_least $((first + 5)) || e2e_fail "the frames stopped after the record writes"

# A terminate signal closes the window as its close button would; the last detach removes both
# records.
e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
