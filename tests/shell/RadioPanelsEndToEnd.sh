#!/usr/bin/env bash
# End-to-end run of the EFIS control and radio management panels in Plandor on the default data,
# in a private Xvfb display and under records of its own: at the start view a click on the
# captain's FD button acts at once (a front panel) and the host's FD lamp lights it in the
# picture; up at the top of the picture the third radio management panel shows the host's active
# VHF3 frequency and its standby, and a press on VHF2 selects VHF2, whose active frequency of 0
# shows as "   dAtA".
#
#   RadioPanelsEndToEnd.sh <build folder>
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
# glyph_row TEXT OUT: the glyphs of a display text side by side, as the panels draw them.
glyph_row() {
  local text=$1 out=$2 files=() i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      0) files+=("$glyphs/zero.bmp") ;; 1) files+=("$glyphs/one.bmp") ;; 2) files+=("$glyphs/two.bmp") ;;
      3) files+=("$glyphs/three.bmp") ;; 4) files+=("$glyphs/four.bmp") ;; 5) files+=("$glyphs/five.bmp") ;;
      6) files+=("$glyphs/six.bmp") ;; 7) files+=("$glyphs/seven.bmp") ;; 8) files+=("$glyphs/eight.bmp") ;;
      9) files+=("$glyphs/nine.bmp") ;; .) files+=("$glyphs/point.bmp") ;; ' ') files+=("$glyphs/blank.bmp") ;;
      d) files+=("$glyphs/d.bmp") ;; A) files+=("$glyphs/A.bmp") ;; t) files+=("$glyphs/t.bmp") ;;
      *) return 1 ;;
    esac
  done
  convert "${files[@]}" +append "$out"
}
glyph_row "118.700" "$E2E_WORK/active.png" && glyph_row "145.050" "$E2E_WORK/standby.png" &&
  glyph_row "   dAtA" "$E2E_WORK/data.png" || e2e_fail "cannot build the glyph rows"

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
e2e_start_frames || e2e_fail "no frames"

# The captain's FD button, at (10, 145) of the panel at (641, 1594): a front panel acts at once.
fd_x=651 fd_y=1739
e2e_click_at $((fd_x + 20)) $((fd_y + 14)) || e2e_fail "cannot click FD"
e2e_wait_for 2 e2e_field_is 1 --at 130437 u8 || e2e_fail "FD is not in after a click ($(e2e_field --at 130437 u8))"
xdotool mousemove --window "$E2E_WINDOW" --sync 5 300
e2e_wait_for 10 shows_bitmap $fd_x $fd_y "$bitmaps/Buttons/Fd/OffIn.bmp" ||
  e2e_fail "FD is not drawn in and unlit ($E2E_DIFFERENT pixels differ)"
e2e_set --at 129775 u8 1 > /dev/null || e2e_fail "cannot write the FD lamp"
e2e_wait_for 10 shows_bitmap $fd_x $fd_y "$bitmaps/Buttons/Fd/OnIn.bmp" ||
  e2e_fail "the host's FD lamp does not light FD ($E2E_DIFFERENT pixels differ)"
echo "the captain's EFIS control panel works"

# Up to the top, then right until the third radio management panel (1564, 0, 310 x 160) is in view.
e2e_hold_key Up stop || e2e_fail "holding Up"
e2e_hold_key Right 1000 || e2e_fail "holding Right"
echo "the view stands at $E2E_VIEW_X $E2E_VIEW_Y"
e2e_set --at 129521 u8 1 > /dev/null && e2e_set --at 129472 f32 118.7 > /dev/null || e2e_fail "cannot power the RMP"
# Side 2 starts on VHF3: ACTIVE at (1587, 15), STBY at (1743, 15).
e2e_wait_for 10 shows_bitmap 1587 15 "$E2E_WORK/active.png" ||
  e2e_fail "the ACTIVE display does not show 118.700 ($E2E_DIFFERENT pixels differ)"
shows_bitmap 1743 15 "$E2E_WORK/standby.png" || e2e_fail "the STBY display does not show 145.050 ($E2E_DIFFERENT pixels differ)"

# A press on VHF2 at (60, 60) of the panel; the pointer must not move while the button is held.
e2e_press_at $((1564 + 60 + 16)) $((60 + 10)) || e2e_fail "cannot press VHF2"
e2e_wait_for 2 e2e_field_is 1 --at 130242 u8 || { e2e_release; e2e_fail "VHF2 is not in while pressed"; }
e2e_release
e2e_wait_for 2 e2e_field_is 0 --at 130242 u8 || e2e_fail "VHF2 is still in after the release"
e2e_wait_for 2 e2e_field_is 1 --at 130304 u32 || e2e_fail "the mode is not VHF2 ($(e2e_field --at 130304 u32))"
e2e_wait_for 2 shows_bitmap 1587 15 "$E2E_WORK/data.png" ||
  e2e_fail "the ACTIVE display does not show dAtA for VHF2 ($E2E_DIFFERENT pixels differ)"
echo "the third radio management panel works"

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
