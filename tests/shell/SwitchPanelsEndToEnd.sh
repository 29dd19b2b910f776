#!/usr/bin/env bash
# End-to-end run of the glareshield, landing gear and flap panels in Plandor on the default data,
# in a private Xvfb display under records of its own: after the first click has started the frames,
# the host lights the captain's MASTER WARNING upper lamp and the screen shows the lit button; at
# the view (1000, 1600) a press on the gear lever's upper half raises the gear at once; at the bottom
# of the picture a click on the flap lever's FULL zone selects FULL at once and leaves it there.
#
#   SwitchPanelsEndToEnd.sh <build folder>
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
[ "$E2E_VIEW_X $E2E_VIEW_Y" = "0 1600" ] || e2e_fail "the start view is $E2E_VIEW_X $E2E_VIEW_Y"

# The captain's MASTER WARNING (50 x 50 at picture 377, 1670): unlit, then lit by the host.
warning_shows() {
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" 377 1670 50 50 "$E2E_WORK/warning.png" &&
    e2e_compare "$E2E_WORK/warning.png" "$bitmaps/Buttons/MasterWarn/$1"
}
e2e_wait_for 10 warning_shows NoneOut.bmp || e2e_fail "MASTER WARNING is not drawn unlit ($E2E_DIFFERENT pixels differ)"
e2e_set "GlareShieldLampsCaptA320[2]" 1 > /dev/null || e2e_fail "cannot write the MASTER WARNING lamp"
e2e_wait_for 10 warning_shows TopOut.bmp || e2e_fail "MASTER WARNING does not light ($E2E_DIFFERENT pixels differ)"

# The gear lever (30 x 100 at picture 1544, 2119), a front panel: a press on its upper half.
e2e_hold_key Right 1000 || e2e_fail "the view did not reach x 1000"
gear_up() { e2e_field_is 1 "LndGearLeverA320[0]" && e2e_field_is 1 LndGearLeverUpCopyA320; }
e2e_press_at 1559 2144 || e2e_fail "cannot press on the gear lever"
e2e_wait_for 2 gear_up || e2e_fail "the gear lever did not go UP at once"
e2e_release

# The flap lever (80 x 200 at picture 1530, 3611): a click at the centre column of its FULL zone
# (75 to 100 % of its height), without moving while the button is down.
e2e_hold_key Down stop || e2e_fail "the view did not reach the bottom"
flaps_full() { e2e_field_is 1 "FlapPositionA320[4]" && e2e_field_is 0 "FlapPositionA320[0]"; }
e2e_press_at 1570 3786 || e2e_fail "cannot press on the flap lever"
sleep 0.2
e2e_release
e2e_wait_for 2 flaps_full || e2e_fail "the flap lever did not go to FULL at once"
sleep 1
flaps_full || e2e_fail "the flap lever left FULL"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
