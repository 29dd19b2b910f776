#!/usr/bin/env bash
# The first run as scripts/run.sh makes it: tools/standinhost starts Plandor with the stand-in host
# (terrainfeed, displayfeed, fmgsrun). After the first click every glass display area draws (a
# crop of each is not black) and the captain's MCDU shows its first page's title row within 20 s;
# a click on a transmission key of the captain's audio control panel selects it (the stand-in powers
# the three panels); closing the window (a terminate signal to Plandor) ends the stand-ins and
# leaves no record.
# With --host Plandor runs alone in the same process, as for a real host: no stand-in, the PFD and
# ND areas stay black and the MCDU screen stays empty.
#
#   StandInHostEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
# A screen wide enough for the whole main instrument panel in the start view (x 0, y 1600).
E2E_SCREEN=2700x1200x24
. "$(dirname "$0")/../../e2e/e2e.sh"
e2e_init "$@"

# The captain's screen copy (McduScreenCopy[0]); its title row on screen (picture points).
copy=126728
title_area="830 2632 200 28"

# The title row of the screen copy.
title() { e2e_mcdu_title "$copy"; }

# Pixels of a picture rectangle in the screenshot that are not black.
lit_pixels() {
  local all black
  e2e_crop_shot "$E2E_WORK/shot.png" "$1" "$2" "$3" "$4" "$E2E_WORK/area.png" || return 1
  black=$(e2e_count_colour "$E2E_WORK/area.png" '#000000' 3) || return 1
  echo $(($3 * $4 - black))
}

# The display areas (AssetGenerator --display-areas) that show fewer than 200 lit pixels, and the
# MCDU title row when it shows fewer than 20; nothing when all of them draw.
dark_areas() {
  local x y w h name
  e2e_screenshot "$E2E_WORK/shot.png" || return 1
  while read -r x y w h name; do
    [ "$(lit_pixels "$x" "$y" "$w" "$h")" -ge 200 ] 2> /dev/null || echo "$name"
  done < "$E2E_WORK/areas.txt"
  [ "$(lit_pixels $title_area)" -ge 20 ] 2> /dev/null || echo "MCDU title row"
}
all_drawing() { title | grep -q A320 && [ -z "$(dark_areas)" ]; }

# The window as large as the screen: the start view then holds every display and the MCDU title.
size_window() { xdotool windowsize --sync "$E2E_WINDOW" 2690 1150 && xdotool windowmove --sync "$E2E_WINDOW" 0 0; }

QT_QPA_PLATFORM=offscreen "$E2E_BUILD/tools/AssetGenerator" --display-areas > "$E2E_WORK/areas.txt" ||
  e2e_fail "no display areas"

e2e_start_stand_in_host || e2e_fail "standinhost did not start Plandor"
e2e_wait_started || e2e_fail "Plandor did not start"
size_window || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_for 20 all_drawing ||
  e2e_fail "after 20 s: title '$(title)', not drawing: $(dark_areas | tr '\n' ',')"
stand_ins=$(e2e_stand_ins | wc -l)
[ "$stand_ins" -eq 2 ] || e2e_fail "$stand_ins stand-ins run, not 2 (displayfeed, fmgsrun)"
# STAND_IN_PICTURE=FILE keeps the picture area of a screenshot a second later (the README's picture,
# scripts/cockpit-picture.sh).
if [ -n "${STAND_IN_PICTURE:-}" ]; then
  sleep 1
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_view && e2e_view_size &&
    e2e_crop_shot "$E2E_WORK/shot.png" "$E2E_VIEW_X" "$E2E_VIEW_Y" "$E2E_VIEW_W" "$E2E_VIEW_H" "$STAND_IN_PICTURE" ||
    e2e_fail "cannot keep the picture"
fi

# The stand-in host powers the three audio control panels, so a click on a transmission key of
# the captain's selects it (on a fresh record without a host none selects).
for power in 129708 129716 129528; do
  [ "$(e2e_field --at $power u8)" = 1 ] || e2e_fail "the stand-in host left the ACP power byte $power at $(e2e_field --at $power u8)"
done
e2e_bring_into_view Down Up 2300 2800 || e2e_fail "cannot bring the captain's ACP into view"
IFS='|' read -r acp_x acp_y <<< "$(e2e_control_centre 765 3228 61 8 Buttons/AcpCall/NoneOut.bmp)"
e2e_click_at "$acp_x" "$acp_y" || e2e_fail "cannot click on the captain's ACP"
e2e_wait_for 3 e2e_field_is 1 --at 130800 u16 ||
  e2e_fail "the captain's ACP key 1 did not select (key $(e2e_field --at 130800 u16))"

# Closing the window (a terminate signal to Plandor closes it the same way) ends Plandor;
# standinhost then ends the stand-ins and ends with status 0.
kill -TERM "$E2E_PID"
e2e_wait_for 20 eval '! e2e_running "$E2E_HOST_PID"' || e2e_fail "standinhost did not end with Plandor"
wait "$E2E_HOST_PID" || e2e_fail "standinhost ended with status $?"
e2e_wait_for 5 e2e_records_gone || e2e_fail "the run left a record"

# --host: Plandor alone, in standinhost's place.
e2e_start_stand_in_host --host || e2e_fail "standinhost --host did not start"
e2e_wait_started || e2e_fail "Plandor alone did not start"
[ -z "$(pgrep -P "$E2E_PID" -x displayfeed)$(pgrep -P "$E2E_PID" -x fmgsrun)" ] || e2e_fail "--host started stand-ins"
size_window || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames without a host"
sleep 2
dark=$(dark_areas) || e2e_fail "no screenshot"
for name in "CAPT PFD" "F/O PFD" "CAPT ND" "F/O ND" "MCDU title row"; do
  grep -qx "$name" <<< "$dark" || e2e_fail "$name draws without a host"
done
[ -z "$(title | tr -d ' ')" ] || e2e_fail "the MCDU shows '$(title)' without a host"
e2e_stop || e2e_fail "Plandor alone did not end cleanly"
e2e_records_gone || e2e_fail "Plandor alone left its records"
e2e_pass
