#!/usr/bin/env bash
# End-to-end run of the ADIRS panel in Plandor on the default data, in a private Xvfb display and
# under records of its own: the first frame's update of all panels writes the panel's OFF state,
# the host's reset request and a refresh request reset it, the view is scrolled up to the
# overhead, a click on ADR 1 toggles its output at once, the host's lamps and text show in the
# picture; then, in a copy of the run folder without one of the panel's images, start-up fails
# with the image's error text and a click starts no frames.
#
#   AdiruEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

fields_are() {
  local value=$1 name
  shift
  for name in "$@"; do
    e2e_field_is "$value" "$name" || return 1
  done
}
set_field() { e2e_set "$1" "$2" > /dev/null || e2e_fail "cannot write $1"; }
bitmaps="$E2E_RUN/Bitmaps"
adr1_x=643 adr1_y=357

# Start-up and the first frames: the update of all panels in frame 20 writes the OFF state.
e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone 60 || e2e_fail "the banner did not close itself"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_for 2 fields_are 1 "AdiruButtonState[3]" "AdiruButtonState[4]" "AdiruButtonState[5]" ||
  e2e_fail "the IR buttons are not in after the first frames"
fields_are 7 "AdiruKnobPosition[0]" "AdiruKnobPosition[1]" "AdiruKnobPosition[2]" ||
  e2e_fail "the IR mode selectors are not at OFF"

# The host's reset request and a refresh request: the default state.
set_field AdiruResetRequest 1
set_field PanelRefreshRequest 0
sleep 0.2
set_field PanelRefreshRequest 1
e2e_wait_for 2 fields_are 1 "AdiruButtonState[0]" "AdiruButtonState[1]" "AdiruButtonState[2]" ||
  e2e_fail "the reset did not set the ADR outputs"
fields_are 0 "AdiruKnobPosition[0]" "AdiruKnobPosition[1]" "AdiruKnobPosition[2]" ||
  e2e_fail "the reset did not set the IR mode selectors to NAV"
set_field AdiruResetRequest 0
set_field PanelRefreshRequest 0

# Up to the top of the picture.
e2e_hold_key Up stop || e2e_fail "holding Up"
[ "$E2E_VIEW_Y" = 0 ] || e2e_fail "the view stopped at y $E2E_VIEW_Y"
e2e_shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/NoneOut.bmp" || e2e_fail "ADR 1 is not drawn out and unlit at y 0"
e2e_shows_bitmap 643 245 "$bitmaps/Buttons/FaultAlign/NoneIn.bmp" || e2e_fail "IR 1 is not drawn in and unlit"

# A click on ADR 1 acts at once, and a second one toggles back.
click_adr1() { e2e_click_at $((adr1_x + 10)) $((adr1_y + 10)); }
click_adr1
e2e_wait_for 2 e2e_field_is 0 "AdiruButtonState[0]" || e2e_fail "a click on ADR 1 did not turn its output off"
sleep 0.3
click_adr1
e2e_wait_for 2 e2e_field_is 1 "AdiruButtonState[0]" || e2e_fail "a second click on ADR 1 did not turn its output on"

# The host's lamps: FAULT lit, then the lamp test (the pointer away from the button).
e2e_move_to 300 700 || e2e_fail "cannot move the pointer away"
set_field "AdiruLamps[0]" 1
e2e_wait_for 10 e2e_shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/TopOut.bmp" || e2e_fail "ADR 1 FAULT does not light"
set_field AdiruLampTest 1
e2e_wait_for 10 e2e_shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/BothOut.bmp" ||
  e2e_fail "the lamp test does not light ADR 1"
set_field AdiruLampTest 0

# The host's text in the display's first cells (15 pixels apart from picture x 633, y 87).
set_field AdiruDisplayText "N4830.5"
cells_show() {
  local shot=$E2E_WORK/cells.png
  e2e_screenshot "$shot" &&
    e2e_shows_bitmap 648 87 "$bitmaps/DigitalDisplay/four.bmp" "$shot" &&
    e2e_shows_bitmap 663 87 "$bitmaps/DigitalDisplay/eight.bmp" "$shot" &&
    e2e_shows_bitmap 678 87 "$bitmaps/DigitalDisplay/three.bmp" "$shot" &&
    e2e_shows_bitmap 693 87 "$bitmaps/DigitalDisplay/zero.bmp" "$shot" &&
    e2e_shows_bitmap 723 87 "$bitmaps/DigitalDisplay/five.bmp" "$shot"
}
e2e_wait_for 10 cells_show || e2e_fail "the display does not show the host's text"
e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
echo "the ADIRS panel works in the running program"

# A run folder without one of the panel's images: start-up fails with the control's text.
rm "$E2E_RUN/Bitmaps/Buttons/AdirsClr/OffOut.bmp" || e2e_fail "no AdirsClr image to remove"
e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not show its window after the failed start-up"
e2e_field_is 1 BannerError || e2e_fail "start-up did not fail"
message=$(e2e_field BannerMessageText)
case "$message" in
  *"No image was loaded from file"*AdirsClr*) ;;
  *) e2e_fail "the banner message is '$message'" ;;
esac
xdotool mousemove --window "$E2E_WINDOW" --sync 5 300 click 1
sleep 1
[ "$(e2e_field FrameCounter)" = "0" ] || e2e_fail "a click after the failed start-up started frames"
e2e_pass
