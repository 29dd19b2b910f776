#!/usr/bin/env bash
# End-to-end run of the overhead panels in Plandor on the default data, in a private Xvfb display
# under records of its own: after the first click has started the frames, Up held to the top of the
# picture shows the left flight-controls panel whole; a click on its button 0 latches it at once
# (the panel under the pointer takes the click), the screen shows the pressed button, and the lamp
# the host then lights shows on it.
#
#   OverheadPanelsEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"
bitmaps=$E2E_RUN/Bitmaps

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
e2e_hold_key Up stop || e2e_fail "holding Up"
[ "$E2E_VIEW_X $E2E_VIEW_Y" = "0 0" ] || e2e_fail "the view is at $E2E_VIEW_X $E2E_VIEW_Y"

# Button 0 of the left flight-controls panel: 34 x 34 at picture 707, 441.
button_shows() {
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" 707 441 34 34 "$E2E_WORK/button.png" &&
    e2e_compare "$E2E_WORK/button.png" "$bitmaps/Buttons/FaultOff/$1"
}
button_in() { [ "$(e2e_field --at 130088 u8)" = "1" ]; }
e2e_press_at 724 458 || e2e_fail "cannot press on the button"
sleep 0.2
e2e_release
e2e_wait_for 2 button_in || e2e_fail "the button did not latch at once ($(e2e_field --at 130088 u8))"
e2e_wait_for 10 button_shows NoneIn.bmp || e2e_fail "the button is not drawn in ($E2E_DIFFERENT pixels differ)"
button_in || e2e_fail "the button did not stay in"

e2e_set --at 129267 u8 1 > /dev/null || e2e_fail "cannot write the upper lamp"
e2e_wait_for 10 button_shows TopIn.bmp || e2e_fail "the upper lamp does not light ($E2E_DIFFERENT pixels differ)"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
