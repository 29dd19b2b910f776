#!/usr/bin/env bash
# End-to-end run of the display switching in Plandor on the default data, in a private Xvfb display
# and under records of its own: the panels run the A320-family fit, and so do the displays. With
# every display unit powered, the captain's EFIS/DMC transfer button swaps his PFD and ND, the
# first officer's swaps hers, and the EFIS switching panel's ECAM knob (knob 4, the A320-family
# ECAM/DMC selector) puts the SD on the captain's ND unit, then on the first officer's: each
# unit's source byte (+12 of its display block) follows at once, and the captain's PFD unit shows
# the ND's black map in place of the sky.
#
#   DisplaySwitchingEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
E2E_SCREEN="2800x1400x24"
e2e_init "$@"
bitmaps=$E2E_RUN/Bitmaps

# Display blocks: PfdData[0], PfdData[1], NdData[0], NdData[1], EwdData, SdControl.
blocks=(67896 68164 68432 68848 67564 69544)
sources() {
  local block out=""
  for block in "${blocks[@]}"; do
    out+="$(e2e_field --at $((block + 12)) u8) "
  done
  echo "${out% }"
}
sources_are() { [ "$(sources)" = "$1" ]; }
# centre PX PY OX OY IMAGE: the centre of a control of the image's size at offset (OX, OY) of the
# panel at (PX, PY).
centre() {
  local size w h
  size=$(identify -format "%w %h" "$bitmaps/$5") || e2e_fail "no image $5"
  read -r w h <<< "$size"
  echo "$(($1 + $3 + w / 2)) $(($2 + $4 + h / 2))"
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
# The whole width of the deck and down to the pedestal's EFIS switching panel in one view.
xdotool windowsize "$E2E_WINDOW" 2760 1300 || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
for block in "${blocks[@]}"; do
  for byte in 13 14 15; do
    e2e_set --at $((block + byte)) u8 63 > /dev/null || e2e_fail "cannot power the block at $block"
  done
done
e2e_wait_for 2 sources_are "0 1 2 3 5 4" || e2e_fail "the powered units show $(sources)"

# The captain's PFD unit (17, 1807, 370 x 370) shows the sky of the PFD until the transfer.
sky_in_captain_pfd() {
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" 17 1807 370 370 "$E2E_WORK/pfd.png" &&
    [ "$(e2e_count_colour "$E2E_WORK/pfd.png" '#3676C9' 5)" -gt 2000 ]
}
read -r x y <<< "$(centre 0 2205 97 72 Buttons/ResetButton/NoneOut.bmp)"
e2e_click_at "$x" "$y" || e2e_fail "cannot click the captain's transfer button"
e2e_wait_for 2 sources_are "2 1 0 3 5 4" || e2e_fail "after the captain's transfer the units show $(sources)"
e2e_wait_for 2 eval '! sky_in_captain_pfd' || e2e_fail "the captain's PFD unit still shows the PFD"
read -r x y <<< "$(centre 2320 2200 90 85 Buttons/ResetButton/NoneOut.bmp)"
e2e_click_at "$x" "$y" || e2e_fail "cannot click the first officer's transfer button"
e2e_wait_for 2 sources_are "2 3 0 1 5 4" || e2e_fail "after both transfers the units show $(sources)"
echo "the EFIS/DMC transfer buttons swap PFD and ND"

# EFIS switching knob 4 at (1079 + 330, 2587 + 43), 60 x 60: its up-left ninth turns it to 7
# (ECAM on the captain's side), its up-right ninth to 1 (the first officer's).
e2e_click_at $((1409 + 10)) $((2630 + 10)) || e2e_fail "cannot click knob 4"
e2e_wait_for 2 e2e_field_is 7 --at 130592 u32 || e2e_fail "knob 4 is at $(e2e_field --at 130592 u32), not 7"
e2e_wait_for 2 sources_are "2 3 4 1 5 4" || e2e_fail "with the ECAM on the captain's side the units show $(sources)"
e2e_click_at $((1409 + 50)) $((2630 + 10)) || e2e_fail "cannot click knob 4"
e2e_wait_for 2 e2e_field_is 1 --at 130592 u32 || e2e_fail "knob 4 is at $(e2e_field --at 130592 u32), not 1"
e2e_wait_for 2 sources_are "2 3 0 4 5 4" || e2e_fail "with the ECAM on the first officer's side the units show $(sources)"
echo "the ECAM knob moves the SD onto an ND unit"

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_pass
