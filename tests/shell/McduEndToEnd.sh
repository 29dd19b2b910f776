#!/usr/bin/env bash
# The captain's MCDU and the data-screen keys in the running Plandor: the view scrolled onto them
# shows the unlit top-left lamp, clicks on the keyboard reach the key record, a screen a host writes
# into the record (title, a green row, a lamp code and a message) is drawn, the message is taken
# over into the scratch pad and acknowledged, and the data-screen keys reach the record at once.
#
#   McduEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
e2e_init "$@"

# The captain's MCDU screen block and key record, and the data-screen key bytes.
screen=126728
keys=130824
lamp_x=780 lamp_y=2932

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_start_frames || e2e_fail "no frames"
# Any view from (200, 2300) to (700, 2500) shows the MCDU, its lamps and the data-screen keys.
e2e_bring_into_view Right Left 200 700 || e2e_fail "cannot scroll onto the MCDU"
e2e_bring_into_view Down Up 2300 2500 || e2e_fail "cannot scroll onto the MCDU"

lamp_shows() { e2e_shows_bitmap "$lamp_x" "$lamp_y" "$E2E_RUN/Bitmaps/Lights/McduTopLeft/$1.bmp"; }
lamp_shows Off || e2e_fail "the top-left lamp is not the unlit bitmap ($E2E_DIFFERENT pixels differ)"

# The keyboard: A into the scratch pad, LSK L3's code while it is held.
e2e_click_at 900 2894 || e2e_fail "cannot click the A key"
e2e_wait_for 2 e2e_field_is '"A"' --at $((keys + 12)) text:25 ||
  e2e_fail "the scratch pad reads $(e2e_field --at $((keys + 12)) text:25)"
e2e_press_at 784 2700 || e2e_fail "cannot press LSK L3"
e2e_wait_for 2 e2e_field_is 3 --at $((keys + 4)) u32 || e2e_fail "the key code while L3 is held: $(e2e_field --at $((keys + 4)) u32)"
e2e_release
e2e_wait_for 2 e2e_field_is 0 --at $((keys + 4)) u32 || e2e_fail "the key code after the release"

# A host writes a screen: "INIT" centred in white, a green large "ABC" in row 0, the top-left lamp.
put_cells() { # offset text attribute
  local at=$1 text=$2 i
  for ((i = 0; i < ${#text}; i++)); do
    printf -v code '%d' "'${text:i:1}"
    e2e_set --at $((at + 2 * i)) u8 "$code" && e2e_set --at $((at + 2 * i + 1)) u8 "$3" || return 1
  done
}
e2e_set --at $((screen + 369)) u8 1 &&
  put_cells $((screen + 16 + 2 * 10)) INIT 17 &&
  put_cells $((screen + 66)) ABC 6 &&
  e2e_set --at $((screen + 8)) u32 1 || e2e_fail "cannot write the screen block"
e2e_wait_for 5 lamp_shows On || e2e_fail "the top-left lamp is not lit"

# The message: taken over within a frame, acknowledged, the acknowledgement dropped again.
e2e_set --at $((screen + 396)) u32 1 && e2e_set --at $((screen + 371)) text:25 "NOT ALLOWED" ||
  e2e_fail "cannot write the message"
e2e_wait_for 2 e2e_field_is '""' --at $((screen + 371)) text:25 || e2e_fail "the message was not taken over"
e2e_wait_for 5 e2e_field_is 0 --at $((keys + 2)) u8 || e2e_fail "the message acknowledgement stays set"
sleep 0.5
e2e_screenshot "$E2E_WORK/screen.png" || e2e_fail "no screenshot"
colour_in() { # x y w h colour: pixels of the colour in that picture rectangle
  e2e_crop_shot "$E2E_WORK/screen.png" "$1" "$2" "$3" "$4" "$E2E_WORK/part.png" && e2e_count_colour "$E2E_WORK/part.png" "$5"
}
white=$(colour_in 910 2630 37 30 '#FFFFFF') && [ "$white" -gt 10 ] || e2e_fail "no white title ($white pixels)"
green=$(colour_in 820 2650 60 40 '#00FF00') && [ "$green" -gt 10 ] || e2e_fail "no green row 0 ($green pixels)"
amber=$(colour_in 820 2787 213 13 '#FB8D2D') && [ "$amber" -gt 10 ] || e2e_fail "no amber message ($amber pixels)"

# The data screen is a front panel: its right key's byte follows the button at once.
e2e_press_at 956 2520 || e2e_fail "cannot press the data-screen right key"
e2e_wait_for 2 e2e_field_is 1 --at 130542 u8 || e2e_fail "the right key does not reach 130542"
e2e_release
e2e_wait_for 2 e2e_field_is 0 --at 130542 u8 || e2e_fail "130542 stays set after the release"

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_records_gone || e2e_fail "Plandor left its records"
e2e_pass
