#!/usr/bin/env bash
# End-to-end run of the ATC/TCAS, EFIS switching, pitch trim, thrust lever and ventilation panels
# in Plandor on the default data, in a private Xvfb display and under records of its own. None of
# them is in the start view: after the first click the host sets the trim position and switches
# the transponder on; at the bottom right of the picture the TCAS keys CLR, 1 and 2 enter the
# squawk 12; up on the pedestal the EFIS switching knob, the trim readout and the left thrust lever
# show and take clicks; on the overhead a ventilation button latches.
#
#   PedestalPanelsEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

bitmaps=$E2E_RUN/Bitmaps
glyphs=$bitmaps/DigitalDisplay

# shows_bitmap PX PY BITMAP: a new screenshot shows the bitmap at picture point (PX, PY).
shows_bitmap() {
  local size w h
  size=$(identify -format "%w %h" "$3") || return 1
  read -r w h <<< "$size"
  e2e_screenshot "$E2E_WORK/shot.png" && e2e_crop_shot "$E2E_WORK/shot.png" "$1" "$2" "$w" "$h" "$E2E_WORK/crop.png" &&
    e2e_compare "$E2E_WORK/crop.png" "$3"
}
# glyph_row TEXT OUT: the glyphs of a readout text side by side, as the panels draw them.
glyph_row() {
  local text=$1 out=$2 files=() i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      0) files+=("$glyphs/zero.bmp") ;; 1) files+=("$glyphs/one.bmp") ;; 2) files+=("$glyphs/two.bmp") ;;
      5) files+=("$glyphs/five.bmp") ;; .) files+=("$glyphs/point.bmp") ;; ' ') files+=("$glyphs/blank.bmp") ;;
      U) files+=("$glyphs/u.bmp") ;;
      *) return 1 ;;
    esac
  done
  convert "${files[@]}" +append "$out"
}
glyph_row "12  " "$E2E_WORK/squawk.png" && glyph_row " 2.50 U" "$E2E_WORK/trim.png" || e2e_fail "cannot build the glyph rows"
convert "$bitmaps/A320ThrL/To/On.bmp" -crop 90x120+0+0 +repage "$E2E_WORK/lever.png" || e2e_fail "cannot cut the lever's top"

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
e2e_start_frames || e2e_fail "no frames"
e2e_focus || e2e_fail "no keyboard focus"
e2e_set --at 129560 f32 -2.5 > /dev/null && e2e_set --at 129727 u8 1 > /dev/null || e2e_fail "cannot write the host's trim and transponder"

# The TCAS panel (1530, 3465): CLR at (146, 95), 1 at (86, 30), 2 at (116, 30), 26 x 28 keys; the
# window at (220, 18).
e2e_hold_key Right 1000 || e2e_fail "holding Right"
e2e_hold_key Down stop || e2e_fail "holding Down"
echo "the view stands at $E2E_VIEW_X $E2E_VIEW_Y"
for key in "146 95" "86 30" "116 30"; do
  read -r kx ky <<< "$key"
  e2e_click_at $((1530 + kx + 13)) $((3465 + ky + 14)) || e2e_fail "cannot click the TCAS key at $kx $ky"
  sleep 0.3
done
e2e_wait_for 2 e2e_field_is 12 --at 131012 u32 || e2e_fail "the squawk is not 12 ($(e2e_field --at 131012 u32))"
xdotool mousemove --window "$E2E_WINDOW" --sync 5 300
e2e_wait_for 10 shows_bitmap 1750 3483 "$E2E_WORK/squawk.png" ||
  e2e_fail "the squawk window does not show 12 ($E2E_DIFFERENT pixels differ)"
echo "the TCAS panel works"

# The pedestal's upper part: EFIS switching knob 1 at (1114, 2630), 60 x 60, its up-right zone the
# top-right ninth; the trim readout at (1240, 2872); the left thrust lever at (1200, 2920).
e2e_bring_into_view Left Right 900 600 || e2e_fail "holding Left"
e2e_bring_into_view Up Down 2577 2400 || e2e_fail "holding Up"
echo "the view stands at $E2E_VIEW_X $E2E_VIEW_Y"
e2e_wait_for 10 shows_bitmap 1114 2630 "$bitmaps/Knobs/SwPanel/Knob000.bmp" ||
  e2e_fail "EFIS switching knob 1 is not drawn up ($E2E_DIFFERENT pixels differ)"
e2e_wait_for 10 shows_bitmap 1240 2872 "$E2E_WORK/trim.png" ||
  e2e_fail "the trim readout does not show 2.50 U ($E2E_DIFFERENT pixels differ)"
e2e_click_at $((1114 + 50)) $((2630 + 10)) || e2e_fail "cannot click knob 1"
e2e_wait_for 2 e2e_field_is 1 --at 130580 u32 || e2e_fail "knob 1 is not right ($(e2e_field --at 130580 u32))"
e2e_click_at $((1200 + 45)) $((2920 + 60)) || e2e_fail "cannot click the left thrust lever"
e2e_wait_for 2 e2e_field_is 97 --at 67416 f64 || e2e_fail "the left lever's angle is $(e2e_field --at 67416 f64)"
e2e_wait_for 2 e2e_field_is 5 --at 131000 u32 || e2e_fail "the left lever's detent is $(e2e_field --at 131000 u32)"
xdotool mousemove --window "$E2E_WINDOW" --sync 5 300
e2e_wait_for 10 shows_bitmap 1200 2920 "$E2E_WORK/lever.png" ||
  e2e_fail "the left lever is not drawn at take-off ($E2E_DIFFERENT pixels differ)"
echo "the EFIS switching, pitch trim and thrust lever panels work"

# The ventilation panel on the overhead (1567, 920): button 1 at (38, 20), button 2 at (98, 20).
e2e_hold_key Up stop || e2e_fail "holding Up"
e2e_bring_into_view Down Up 400 700 || e2e_fail "holding Down"
echo "the view stands at $E2E_VIEW_X $E2E_VIEW_Y"
e2e_wait_for 10 shows_bitmap 1605 940 "$bitmaps/Buttons/FaultOvrdW/NoneOut.bmp" ||
  e2e_fail "ventilation button 1 is not drawn out and unlit ($E2E_DIFFERENT pixels differ)"
e2e_click_at $((1567 + 98 + 17)) $((920 + 20 + 17)) || e2e_fail "cannot click ventilation button 2"
e2e_wait_for 2 e2e_field_is 1 --at 130208 u8 || e2e_fail "ventilation button 2 is not in ($(e2e_field --at 130208 u8))"
echo "the ventilation panel works"

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
