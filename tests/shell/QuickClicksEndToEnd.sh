#!/usr/bin/env bash
# End-to-end run of quick clicks in Plandor on the default data, in a private Xvfb display of
# 1700 x 1400 under records of its own (window 1600 x 1300). The pointer jumps onto a control and
# clicks at once (press and release within a few milliseconds, well inside one frame, with no
# rest after the move): on each of eleven panels spread over the picture, the EFIS/DMC G/S button
# and an evacuation panel button among them, the control's output byte must change (a watcher
# reads the record every half millisecond, so a momentary button's one frame in is seen), and a
# latching one must keep its new value. First, in the start view, the host locks the captain's
# EFIS control panel through PanelLockFlags and the lock counter: for 100 frames clicks on its FD
# button change nothing; once the host clears the lock, a click latches FD.
#
#   QuickClicksEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool, ImageMagick or python3.
set -u
. "$(dirname "$0")/../e2e/e2e.sh"
command -v python3 > /dev/null || e2e_skip "python3 is not installed"
E2E_SCREEN="1700x1400x24"
e2e_init "$@"
record="/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX"

at() { e2e_control_centre "$@"; }
# View, picture x|y, the output byte's offset, "latch" for a control that keeps its new value, name.
controls=(
  "start|$(at 0 2205 150 5 Buttons/GpwsGs/NoneOut.bmp)|130530|-|captain's EFIS/DMC: G/S mode button"
  "start|$(at 641 1594 10 145 Buttons/Fd/OffIn.bmp)|130437|latch|captain's EFIS control: FD"
  "start|$(at 976 1595 240 110 Buttons/AutoP1/NoneOut.bmp)|130361|-|FCU: AP1"
  "start|$(at 0 1610 377 120 Buttons/MasterCaut/NoneOut.bmp)|130497|-|captain's glareshield: MASTER CAUTION"
  "start|$(at 813 1794 43 197 Buttons/DotsTrue/NoneOut.bmp)|130512|latch|clock: button 0"
  "right|$(at 2320 2200 17 72 Buttons/DuKnob/NoneOut.bmp)|130536|latch|first officer's EFIS/DMC: upper display knob"
  "top-left|$(at 613 508 153 30 Buttons/CallBtn/NoneOut.bmp)|130077|-|evacuation: horn button"
  "top-left|$(at 898 370 95 75 Buttons/FaultOff/NoneOut.bmp)|130155|latch|fuel: button 0"
  "top-left|$(at 898 712 45 107 Buttons/FaultOff/NoneOut.bmp)|130175|latch|air conditioning: button 0"
  "top-left|$(at 613 700 20 45 Buttons/FaultOff/NoneOut.bmp)|130067|latch|GPWS: button 0"
  "bottom-left|$(at 1079 2711 231 108 Buttons/EcamRcl/NoneOut.bmp)|130605|-|ECAM control: RCL"
)
views=(start right top-left bottom-left)
go_to() {
  case $1 in
    start) [ "$E2E_VIEW_X $E2E_VIEW_Y" = "0 1600" ] ;;
    right) e2e_hold_key Right stop ;;
    top-left) e2e_hold_key Left stop && e2e_hold_key Up stop ;;
    bottom-left) e2e_hold_key Down stop ;;
  esac
}

# watch OFFSET SECONDS: prints the byte's first new value, or fails when it keeps its value. A
# momentary button's byte is set for one frame only, so the watcher runs at a real-time priority
# where it may (as root, in CI): on a loaded machine an ordinary process can sleep through a frame.
watch() {
  local priority=()
  chrt -f 10 true 2> /dev/null && priority=(chrt -f 10)
  "${priority[@]}" python3 - "$record" "$1" "$2" << 'EOF'
import mmap, sys, time
path, offset, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
with open(path, "rb") as f:
    view = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
first = view[offset]
print("ready", flush=True)
end = time.monotonic() + seconds
while time.monotonic() < end:
    if view[offset] != first:
        print(view[offset])
        sys.exit(0)
    time.sleep(0.0005)
sys.exit(1)
EOF
}

# quick_click PX PY: the pointer onto the picture point and a click at once.
quick_click() {
  local x y
  read -r x y <<< "$(e2e_window_point "$1" "$2")" || return 1
  xdotool mousemove --window "$E2E_WINDOW" --sync "$x" "$y" click 1
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
[ "$(e2e_field BannerDone)" = "1" ] || e2e_fail "start-up did not finish cleanly: $(e2e_field BannerMessageText)"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
xdotool windowsize "$E2E_WINDOW" 1600 1300 || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
[ -r "$record" ] || e2e_fail "no record at $record"

# The host lock on the captain's EFIS control panel holds for 100 frames.
IFS='|' read -r fd_x fd_y <<< "$(at 641 1594 10 145 Buttons/Fd/OffIn.bmp)"
fd=$(e2e_field --at 130437 u8)
fd_changed() { [ "$(e2e_field --at 130437 u8)" != "$fd" ]; }
counter=$(e2e_field PanelLockCounter)
e2e_set --at 77640 u8 1 > /dev/null && e2e_set PanelLockCounter $((counter + 1)) > /dev/null || e2e_fail "cannot lock"
# The lock is in force from the first frame after the host's write; a click the window took
# before that frame is the crew's, not locked out.
e2e_wait_frames 2 || e2e_fail "no frames after the lock"
start=$(e2e_field FrameCounter)
while [ $(( $(e2e_field FrameCounter) - start )) -lt 100 ]; do
  quick_click "$fd_x" "$fd_y" || e2e_fail "cannot click on FD"
  sleep 0.15
  [ "$(e2e_field --at 130437 u8)" = "$fd" ] || e2e_fail "a click on FD changed it while the panel was locked"
done
e2e_set --at 77640 u8 0 > /dev/null && e2e_set PanelLockCounter $((counter + 2)) > /dev/null || e2e_fail "cannot unlock"
e2e_wait_frames 2 || e2e_fail "no frames after the unlock"
quick_click "$fd_x" "$fd_y" || e2e_fail "cannot click on FD"
e2e_wait_for 2 fd_changed || e2e_fail "FD does not take a click once the lock is cleared"


clicks=0
for view in "${views[@]}"; do
  go_to "$view" || e2e_fail "cannot reach the $view view"
  for entry in "${controls[@]}"; do
    IFS='|' read -r where x y offset kind name <<< "$entry"
    [ "$where" = "$view" ] || continue
    before=$(e2e_field --at "$offset" u8)
    # The watcher's time runs from its own start: on a loaded machine the click can come seconds
    # later (each step here starts a process), and a watcher gone by then sees nothing.
    # Each watcher writes a file of its own: the shell empties a redirected file only once the
    # background job runs, so with one file for all a wait could read the last watcher's "ready"
    # and click before this one had read the byte (it then saw the changed value as its first).
    clicks=$((clicks + 1))
    watched="$E2E_WORK/watch-$clicks.txt"
    watch "$offset" 15 > "$watched" &
    watcher=$!
    e2e_wait_for 10 grep -qs ready "$watched" || e2e_fail "the watcher did not start"
    quick_click "$x" "$y" || e2e_fail "cannot click on $name"
    wait "$watcher" || e2e_fail "$name: a quick click left byte $offset at $before"
    if [ "$kind" = latch ]; then
      sleep 0.3
      [ "$(e2e_field --at "$offset" u8)" != "$before" ] || e2e_fail "$name: the click did not latch"
    fi
    echo "clicked: $name"
    # The next control's click comes in a frame of its own.
    sleep 0.2
  done
done

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
