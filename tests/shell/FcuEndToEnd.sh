#!/usr/bin/env bash
# End-to-end run of the FCU in Plandor on the default data, in a private Xvfb display and under
# records of its own: after the first frames the view is brought right to x 600, where the whole
# FCU but its top five rows (which hold no control) is in view; its speed knob and four windows
# show the generated bitmaps; a held press on the speed knob's right half raises the speed target
# and the window; the host's altitude preset (hundreds of feet) sets the altitude, and its light
# test turns the windows to eights while the output block's texts stay as they were.
#
#   FcuEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

glyphs=$E2E_RUN/Bitmaps/DigitalDisplay
fcu_x=976 fcu_y=1595
# The A320-layout blocks of aircraft type 13.
inputs=129848 outputs=130356

# glyph_file CHARACTER: the glyph bitmap that shows it.
glyph_file() {
  case $1 in
    0) echo zero ;; 1) echo one ;; 2) echo two ;; 3) echo three ;; 4) echo four ;;
    5) echo five ;; 6) echo six ;; 7) echo seven ;; 8) echo eight ;; 9) echo nine ;;
    -) echo dash ;; o) echo o ;; +) echo plus ;; ' ') echo blank ;; @) echo zeropnt ;;
    *) return 1 ;;
  esac
}

# window_shows SHOT X TEXT: the window whose first cell is at panel offset (X, 29) shows the text,
# each cell the generated glyph, side by side.
window_shows() {
  local shot=$1 x=$2 text=$3 files=() i c name
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    name=$(glyph_file "$c") || return 1
    files+=("$glyphs/$name.bmp")
  done
  convert "${files[@]}" +append "$E2E_WORK/wanted.png" || return 1
  e2e_crop_shot "$shot" $((fcu_x + x)) $((fcu_y + 29)) $((15 * ${#text})) 24 "$E2E_WORK/window.png" || return 1
  e2e_compare "$E2E_WORK/window.png" "$E2E_WORK/wanted.png"
}

# windows_show SPEED HEADING ALTITUDE VS: a new screenshot shows the four windows so.
windows_show() {
  e2e_screenshot "$E2E_WORK/shot.png" &&
    window_shows "$E2E_WORK/shot.png" 52 "$1" && window_shows "$E2E_WORK/shot.png" 150 "$2" &&
    window_shows "$E2E_WORK/shot.png" 340 "$3" && window_shows "$E2E_WORK/shot.png" 440 "$4"
}

# The four window texts of the output block (six bytes each).
output_texts() {
  local field
  for field in 32 38 44 50; do
    printf '%s|' "$(e2e_field --at $((outputs + field)) text:6)"
  done
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
e2e_start_frames || e2e_fail "no frames"
e2e_hold_key Right 600 || e2e_fail "holding Right"
echo "the view stands at $E2E_VIEW_X $E2E_VIEW_Y"
[ "$E2E_VIEW_Y" = 1600 ] || e2e_fail "the view left y 1600"

# The speed knob at rest, the windows at their start values.
e2e_screenshot "$E2E_WORK/start.png" || e2e_fail "no screenshot"
e2e_crop_shot "$E2E_WORK/start.png" $((fcu_x + 55)) $((fcu_y + 100)) 50 50 "$E2E_WORK/knob.png" ||
  e2e_fail "the speed knob is not in view"
e2e_compare "$E2E_WORK/knob.png" "$E2E_RUN/Bitmaps/RotaryKnobs/SpdKnob.bmp" ||
  e2e_fail "the speed knob is not drawn at rest ($E2E_DIFFERENT pixels differ)"
e2e_wait_for 5 windows_show 100 000 01000 -00oo || e2e_fail "the windows do not show 100 000 01000 -00oo"

# A press held on the right half of the speed knob for two seconds. The panels take the pointer
# of the last frame, so the pointer rests on the knob for a few frames before the press.
knob_x=$((fcu_x + 55 + 40)) knob_y=$((fcu_y + 100 + 25))
read -r wx wy <<< "$(e2e_window_point $knob_x $knob_y)" || e2e_fail "no view"
xdotool mousemove --window "$E2E_WINDOW" --sync "$wx" "$wy"
sleep 0.5
e2e_press_at $knob_x $knob_y || e2e_fail "cannot press on the speed knob"
sleep 2
e2e_release
speed=$(e2e_field --at $((outputs + 18)) u16)
echo "the speed target is $speed after the press"
[ -n "$speed" ] && [ "$speed" -gt 100 ] && [ "$speed" -lt 400 ] || e2e_fail "the speed target is '$speed'"
e2e_wait_for 5 windows_show "$(printf %03d "$speed")" 000 01000 -00oo ||
  e2e_fail "the speed window does not show $speed"

# The host's altitude preset, in hundreds of feet, acted on while its flag is set.
e2e_set --at $((inputs + 20)) f32 350 && e2e_set --at $((inputs + 16)) u8 1 || e2e_fail "cannot write the preset"
e2e_wait_for 5 e2e_field_is 350 --at $((outputs + 22)) u16 || e2e_fail "AltitudeTarget is $(e2e_field --at $((outputs + 22)) u16)"
e2e_set --at $((inputs + 16)) u8 0 || e2e_fail "cannot clear the preset flag"
e2e_wait_for 5 windows_show "$(printf %03d "$speed")" 000 35000 -00oo || e2e_fail "the altitude window does not show 35000"
sleep 0.5
[ "$(e2e_field --at $((outputs + 22)) u16)" = 350 ] || e2e_fail "the altitude did not stay at 350"

# The light test: eights in every window, the output texts as they were.
texts=$(output_texts)
e2e_set --at $((inputs + 68)) u8 1 || e2e_fail "cannot write LightTest"
e2e_wait_for 5 windows_show 888 888 88888 88888 || e2e_fail "the light test does not show eights"
sleep 0.5
[ "$(output_texts)" = "$texts" ] || e2e_fail "the output texts changed under the light test: $(output_texts)"
e2e_set --at $((inputs + 68)) u8 0 || e2e_fail "cannot clear LightTest"
e2e_wait_for 5 windows_show "$(printf %03d "$speed")" 000 35000 -00oo || e2e_fail "the windows did not come back"

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
