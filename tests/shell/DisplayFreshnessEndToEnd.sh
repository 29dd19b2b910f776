#!/usr/bin/env bash
# End-to-end run of the displays' freshness in Plandor on the default data, in a private Xvfb
# display and under records of its own: with the whole deck in view (the largest window) and every
# display unit powered, over a first state of the feeder (climb, the ARC terrain scene, the A320
# climb E/WD and the APU page), a second state written by the feeder (the take-off roll and its
# standby state, the ARC scene without terrain, the A320 take-off E/WD and the BLEED page) is
# drawn by the frames within three frames of being written (0.15 s at 20 frames a second): each
# powered display then differs from what it showed before and shows the written state. The E/WD,
# the standby airspeed and altimeter match the golden images the display-manager tests paint from
# the same state; both PFDs match theirs outside the attitude sphere (its flight director bars
# ease towards their new place over the next frames, and the pitch limit marks come later); both
# NDs, the SD and the standby attitude (whose area holds the panel around it), which have no
# golden image of this state, show what they show two seconds later, once nothing moves. A
# comparison that cannot run fails the test. (The data screen shows the FMGS, which the feeder
# does not write here.)
#
#   DisplayFreshnessEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool or ImageMagick.
set -u
shell_golden=$(cd "$(dirname "$0")/../shell/golden" && pwd)
pfd_golden=$(cd "$(dirname "$0")/../pfd/golden" && pwd)
. "$(dirname "$0")/../e2e/e2e.sh"
E2E_SCREEN="2800x1400x24"
e2e_init "$@"

# Display blocks: PfdData[0], PfdData[1], NdData[0], NdData[1], EwdData, SdControl.
blocks=(67896 68164 68432 68848 67564 69544)
# The powered displays' areas (shell/DisplayAreas.h): name x y width height.
areas=("CAPT-PFD 17 1807 370 370" "FO-PFD 2160 1807 370 370" "CAPT-ND 420 1807 370 370"
       "FO-ND 1760 1807 370 370" "SD 1107 2197 370 370" "EWD 1107 1807 370 370"
       "STBY-ATT 936 1900 200 200" "ASI 836 1820 79 79" "ALT 965 1822 78 78")
# A display shows the new state when this many of its pixels changed by more than 10 %.
changed=50
# What each display shows of the written state: a golden image, or "settled" (its own picture two
# seconds on).
declare -A wanted=([CAPT-PFD]="$pfd_golden/TakeOffRoll-CaptainPfd.png" [FO-PFD]="$pfd_golden/TakeOffRoll-OfficerPfd.png"
                   [EWD]="$shell_golden/ecam-ewd-a320-takeoff.png" [ASI]="$pfd_golden/TakeOffRoll-StandbyAirspeed.png"
                   [ALT]="$pfd_golden/TakeOffRoll-StandbyAltimeter.png" [CAPT-ND]=settled [FO-ND]=settled [SD]=settled
                   [STBY-ATT]=settled)
# The golden images' tolerance, as in the other end-to-end tests: a channel may differ by 24 of
# 255 (about 10 %) on at most 0.3 % of a 370 x 370 display's pixels.
fuzz=10
allowed=410
# The PFD's attitude sphere, left out of its comparison (x y width height in the display).
sphere=(60 55 220 240)
now() { date +%s%N; }

# shows_state NAME X Y: the display's picture after the write against what the state draws.
shows_state() {
  local name=$1 x=$2 y=$3 reference=${wanted[$1]} status=0
  if [ "$reference" = settled ]; then
    e2e_compare "$E2E_WORK/$name-after.png" "$E2E_WORK/$name-settled.png" || status=$?
  else
    cp "$reference" "$E2E_WORK/$name-wanted.png"
    if [ "$name" = CAPT-PFD ] || [ "$name" = FO-PFD ]; then
      echo "$((x + sphere[0])) $((y + sphere[1])) ${sphere[2]} ${sphere[3]}" > "$E2E_WORK/sphere.txt"
      e2e_mask "$E2E_WORK/$name-after.png" "$x" "$y" "$E2E_WORK/sphere.txt" &&
        e2e_mask "$E2E_WORK/$name-wanted.png" "$x" "$y" "$E2E_WORK/sphere.txt" || return 2
    fi
    e2e_compare "$E2E_WORK/$name-after.png" "$E2E_WORK/$name-wanted.png" "$fuzz" "$allowed" || status=$?
  fi
  return "$status"
}

crop_all() {
  local shot=$1 suffix=$2 area name x y w h
  for area in "${areas[@]}"; do
    read -r name x y w h <<< "$area"
    e2e_crop_shot "$shot" "$x" "$y" "$w" "$h" "$E2E_WORK/$name-$suffix.png" || return 1
  done
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
# The largest window the screen takes: the whole width of the deck and every display in one view.
xdotool windowsize "$E2E_WINDOW" 2760 1300 || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
for block in "${blocks[@]}"; do
  for byte in 13 14 15; do
    e2e_set --at $((block + byte)) u8 63 > /dev/null || e2e_fail "cannot power the block at $block"
  done
done
# The first state: the ND's first frame over a new position, mode or range reads its map window
# is slower (about 0.2 s, a cost of its own that is not measured here).
"$E2E_BUILD/tools/displayfeed" --once --ecam --fit a320 --sd-page 13 --ecam-state A320EwdClimb --nd Climb >> "$E2E_WORK/feed.log" 2>&1 ||
  e2e_fail "the feeder could not write: $(tail -n 1 "$E2E_WORK/feed.log")"
first=$(e2e_field FrameCounter) || e2e_fail "no frame counter"
sleep 3
rate=$((($(e2e_field FrameCounter) - first) / 3))
echo "frames with the whole deck in view: $rate a second"
e2e_screenshot "$E2E_WORK/before.png" || e2e_fail "no screenshot"
crop_all "$E2E_WORK/before.png" before || e2e_fail "a display is not in the view"

start=$(now)
"$E2E_BUILD/tools/displayfeed" --once --ecam --fit a320 --sd-page 29 --ecam-state A320EwdTakeOff --nd-scene ArcSample TakeOffRoll >> "$E2E_WORK/feed.log" 2>&1 ||
  e2e_fail "the feeder could not write: $(tail -n 1 "$E2E_WORK/feed.log")"
written=$(now)
frame=$(e2e_field FrameCounter) || e2e_fail "no frame counter"
# Three frames on, a whole frame has been drawn after the state was written; the program is then
# stopped, so that the screenshot shows what those frames drew and no later one.
tries=200
until e2e_frames_at_least $((frame + 3)); do
  tries=$((tries - 1))
  [ "$tries" -gt 0 ] || e2e_fail "the frames stopped at $(e2e_field FrameCounter)"
  sleep 0.01
done
drawn=$(now)
kill -STOP "$E2E_PID" || e2e_fail "cannot stop Plandor"
stopped=$(e2e_field FrameCounter) || e2e_fail "no frame counter"
# What the screenshot shows is checked in frames, not in milliseconds: the time also holds this
# script's own record reads, which on a loaded machine take longer than the frames. At 20 frames
# a second with nothing beside it the frames draw the state within about 150 ms.
echo "the feeder took $(((written - start) / 1000000)) ms; the frames drew its state within" \
  "$(((drawn - written) / 1000000)) ms, $((stopped - frame)) frames after the one running when it was written"

e2e_screenshot "$E2E_WORK/after.png" || e2e_fail "no screenshot"
kill -CONT "$E2E_PID" || e2e_fail "cannot let Plandor go on"
crop_all "$E2E_WORK/after.png" after || e2e_fail "a display is not in the view"
sleep 2
e2e_screenshot "$E2E_WORK/settled.png" || e2e_fail "no screenshot"
crop_all "$E2E_WORK/settled.png" settled || e2e_fail "a display is not in the view"
for area in "${areas[@]}"; do
  read -r name x y _ <<< "$area"
  status=0
  e2e_compare "$E2E_WORK/$name-after.png" "$E2E_WORK/$name-before.png" "$fuzz" "$changed" || status=$?
  [ "$status" -ne 2 ] || e2e_fail "$name: the pictures before and after cannot be compared"
  [ "$status" -ne 0 ] || e2e_fail "$name still shows the state before ($E2E_DIFFERENT pixels changed)"
  moved=$E2E_DIFFERENT
  status=0
  shows_state "$name" "$x" "$y" || status=$?
  [ "$status" -ne 2 ] || e2e_fail "$name: the picture after cannot be compared with the written state's"
  [ "$status" -eq 0 ] || e2e_fail "$name does not show the written state ($E2E_DIFFERENT pixels differ from it)"
  echo "$name shows the written state ($moved pixels changed, $E2E_DIFFERENT differ from the state's picture)"
done

e2e_stop || e2e_fail "Plandor did not end cleanly"
e2e_pass
