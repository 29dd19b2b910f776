#!/usr/bin/env bash
# End-to-end run of the ADIRS panel in Plandor on the default data, in a private Xvfb display and
# under records of its own: the first frame's update of all panels writes the panel's OFF state,
# the host's reset request and a refresh request reset it, the view is scrolled up to the
# overhead, a click on ADR 1 toggles its output at once, the host's lamps and text show in the
# picture; then, in a copy of the run folder without one of the panel's images, start-up fails
# with the image's error text and a click starts no frames.
#
#   AdiruEndToEnd.sh <Plandor> <recordprobe> <run folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
plandor=$1
probe=$2
folder=$3

for tool in xvfb-run xdotool import compare convert; do
  if ! command -v "$tool" > /dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
unset QT_QPA_PLATFORM PLANDOR_HEADLESS
if [ -z "${PLANDOR_E2E_DISPLAY:-}" ]; then
  export PLANDOR_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d /tmp/plandor-adiru-XXXXXX)
export PLANDOR_SHM_SUFFIX="_adiru$$"
pid=
stop_plandor() {
  if [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null; then
    kill -TERM "$pid" 2> /dev/null
    sleep 1
    kill -KILL "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
  fi
  pid=
  "$probe" remove > /dev/null 2>&1
  "$probe" --terrain remove > /dev/null 2>&1
}
finish() {
  local status=$1
  stop_plandor
  if [ "$status" -ne 0 ]; then
    echo "--- Plandor output"
    cat "$work/plandor.log" 2> /dev/null
  fi
  rm -rf "$work"
  exit "$status"
}
fail() {
  echo "FAILED: $*"
  finish 1
}
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    if "$@"; then
      return 0
    fi
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}
field() { "$probe" get "$1" 2> /dev/null; }
field_is() { [ "$(field "$1")" = "$2" ]; }
fields_are() {
  local value=$1 name
  shift
  for name in "$@"; do
    field_is "$name" "$value" || return 1
  done
}
set_field() { "$probe" set "$1" "$2" > /dev/null || fail "cannot write $1"; }
frames_above() { local n; n=$(field FrameCounter) && [ -n "$n" ] && [ "$n" -gt "$1" ]; }
attach_count_is() { [ "$(field AttachCount)" = "$1" ]; }
window=
find_window() { window=$(xdotool search --onlyvisible --name "QX-P-0026" 2> /dev/null | head -1); [ -n "$window" ]; }

# Starts Plandor in a run folder and waits for the end of its start-up: the banner closes itself
# after a clean one and stays open with its error flag after a failed one.
start_plandor() {
  (cd "$1" && exec "$plandor" > "$work/plandor.log" 2>&1) &
  pid=$!
  wait_for 30 attach_count_is 2 || fail "the banner never attached"
  if [ "$2" = clean ]; then
    wait_for 60 attach_count_is 1 || fail "the banner did not close itself"
  else
    wait_for 60 field_is BannerError 1 || fail "start-up did not fail"
  fi
  wait_for 20 find_window || fail "no Plandor window"
}

# The picture area starts at (14, 3) of the screen; the view's top-left picture pixel is there.
scroll_y=1600
# The screen at picture (x, y) equals the generated bitmap, in the last screenshot or a new one.
shot() { import -window root "$work/screen.png" 2> /dev/null; }
in_shot() {
  local x=$1 y=$2 bitmap=$3 size count
  size=$(identify -format "%wx%h" "$bitmap") || return 1
  convert "$work/screen.png" -crop "${size}+$((x + 14))+$((y - scroll_y + 3))" +repage "$work/crop.png" || return 1
  count=$(compare -metric AE "$work/crop.png" "$bitmap" null: 2>&1)
  [ "$count" = "0" ]
}
shows_bitmap() { shot && in_shot "$@"; }
bitmaps="$folder/Bitmaps"
adr1_x=643 adr1_y=357

# Start-up and the first frames: the update of all panels in frame 20 writes the OFF state.
start_plandor "$folder" clean
xdotool mousemove --sync 500 400 click 1
wait_for 10 frames_above 21 || fail "the frames did not run"
wait_for 2 fields_are 1 "AdiruButtonState[3]" "AdiruButtonState[4]" "AdiruButtonState[5]" ||
  fail "the IR buttons are not in after the first frames"
fields_are 7 "AdiruKnobPosition[0]" "AdiruKnobPosition[1]" "AdiruKnobPosition[2]" ||
  fail "the IR mode selectors are not at OFF"

# The host's reset request and a refresh request: the default state.
set_field AdiruResetRequest 1
set_field PanelRefreshRequest 0
sleep 0.2
set_field PanelRefreshRequest 1
wait_for 2 fields_are 1 "AdiruButtonState[0]" "AdiruButtonState[1]" "AdiruButtonState[2]" ||
  fail "the reset did not set the ADR outputs"
fields_are 0 "AdiruKnobPosition[0]" "AdiruKnobPosition[1]" "AdiruKnobPosition[2]" ||
  fail "the reset did not set the IR mode selectors to NAV"
set_field AdiruResetRequest 0
set_field PanelRefreshRequest 0

# Up to the top of the picture: 80 key steps of 20 pixels from 1600.
xdotool windowfocus --sync "$window"
xdotool keydown Up
sleep 6
xdotool keyup Up
sleep 0.5
scroll_y=0
shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/NoneOut.bmp" || fail "ADR 1 is not drawn out and unlit at y 0"
shows_bitmap 643 245 "$bitmaps/Buttons/FaultAlign/NoneIn.bmp" || fail "IR 1 is not drawn in and unlit"

# A click on ADR 1 acts at once, and a second one toggles back. The panels take the pointer of
# the last frame, so the pointer rests on the button for a few frames before the press.
click_adr1() {
  xdotool mousemove --sync $((adr1_x + 14 + 10)) $((adr1_y + 3 + 10))
  sleep 0.3
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}
click_adr1
wait_for 2 field_is "AdiruButtonState[0]" 0 || fail "a click on ADR 1 did not turn its output off"
sleep 0.3
click_adr1
wait_for 2 field_is "AdiruButtonState[0]" 1 || fail "a second click on ADR 1 did not turn its output on"

# The host's lamps: FAULT lit, then the lamp test.
xdotool mousemove --sync 300 700
set_field "AdiruLamps[0]" 1
wait_for 10 shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/TopOut.bmp" || fail "ADR 1 FAULT does not light"
set_field AdiruLampTest 1
wait_for 10 shows_bitmap $adr1_x $adr1_y "$bitmaps/Buttons/FaultOff/BothOut.bmp" || fail "the lamp test does not light ADR 1"
set_field AdiruLampTest 0

# The host's text in the display's first cells (15 pixels apart from picture x 633, y 87).
set_field AdiruDisplayText "N4830.5"
cells_show() {
  shot && in_shot 648 87 "$bitmaps/DigitalDisplay/four.bmp" && in_shot 663 87 "$bitmaps/DigitalDisplay/eight.bmp" &&
    in_shot 678 87 "$bitmaps/DigitalDisplay/three.bmp" && in_shot 693 87 "$bitmaps/DigitalDisplay/zero.bmp" &&
    in_shot 723 87 "$bitmaps/DigitalDisplay/five.bmp"
}
wait_for 10 cells_show || fail "the display does not show the host's text"
stop_plandor
echo "the ADIRS panel works in the running program"

# A run folder without one of the panel's images: start-up fails with the control's text.
cp -r "$folder" "$work/run" || fail "cannot copy the run folder"
rm "$work/run/Bitmaps/Buttons/AdirsClr/OffOut.bmp" || fail "no AdirsClr image to remove"
start_plandor "$work/run" failed
message=$(field BannerMessageText)
case "$message" in
  *"No image was loaded from file"*AdirsClr*) ;;
  *) fail "the banner message is '$message'" ;;
esac
xdotool mousemove --sync 500 400 click 1
sleep 1
[ "$(field FrameCounter)" = "0" ] || fail "a click after the failed start-up started frames"
echo "passed"
finish 0
