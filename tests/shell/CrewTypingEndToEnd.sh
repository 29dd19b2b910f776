#!/usr/bin/env bash
# Keys clicked in the running Plandor as a crew types them: each key pressed and released within
# 30 ms, the next 0.1 to 0.3 s later (so that the same key twice in a row comes inside the
# double-click time and the window reports its second press as a double click). On the captain's
# MCDU a text with doubled letters and figures, and CLR twice, leave the scratch pad of the key
# record holding exactly what was typed; on the captain's EFIS control panel (FD) and the fuel
# panel (a latching button of the overhead) two quick clicks change the button twice and three
# quick clicks three times.
#
#   CrewTypingEndToEnd.sh <build folder>
# Exit 77 (skipped) without xvfb-run, xdotool, ImageMagick or python3.
set -u
command -v python3 > /dev/null || { echo "skipped: python3 is not installed"; exit 77; }
. "$(dirname "$0")/../e2e/e2e.sh"
E2E_SCREEN="1700x1400x24"
e2e_init "$@"
record="/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX"

# The captain's key record (McduKeysA320[0]): the panel's scratch pad from byte 12.
keys=130824
# The captain's MCDU panel lies at picture point (765, 2584); its keys by their top-left corner in
# the panel (the panel's key tables), clicked 12 pixels in.
panel_x=765 panel_y=2584
declare -A key=([A]="130 305" [E]="254 305" [G]="161 334" [L]="161 363" [F]="130 334" [P]="130 392"
  [1]="37 370" [3]="99 370" [6]="99 400" [0]="67 460" [/]="99 460" [.]="37 460" [CLR]="254 450")

# A quick click at a window point: press, 30 ms, release, in one run of xdotool. The move goes
# without --sync, which waits for a move that a pointer already at the point never makes; the
# server keeps the order of the move and the press all the same.
quick_click() { xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" mousedown 1 sleep 0.03 mouseup 1; }
# A rest of 0.1 to 0.3 s between two keys.
rest() { sleep "0.$((RANDOM % 3 + 1))$((RANDOM % 10))"; }
scratch_pad() { e2e_field --at $((keys + 12)) text:25; }

# Types the keys (names of the key table, "CLR" for CLR) at crew speed, with no wait for the
# program between them.
declare -A point
type_keys() {
  local name x y
  for name in "$@"; do
    if [ -z "${point[$name]:-}" ]; then
      read -r x y <<< "${key[$name]}"
      point[$name]=$(e2e_window_point $((panel_x + x + 12)) $((panel_y + y + 12))) || return 1
    fi
    read -r x y <<< "${point[$name]}"
    quick_click "$x" "$y" || return 1
    rest
  done
}
# The keys of a text, one a character.
keys_of() {
  local i
  for ((i = 0; i < ${#1}; i++)); do echo "${1:i:1}"; done
}

e2e_start Plandor
e2e_wait_started || e2e_fail "Plandor did not start"
e2e_wait_banner_gone || e2e_fail "the banner did not close itself"
xdotool windowsize "$E2E_WINDOW" 1600 1300 || e2e_fail "cannot size the window"
e2e_start_frames || e2e_fail "no frames"
e2e_wait_view_still || e2e_fail "the view moves by itself"
[ -r "$record" ] || e2e_fail "no record at $record"

# The latching buttons first, in the start view and the top-left one. A watcher reads the byte
# every half millisecond and prints each value it takes, so that a change and its change back
# between two reads of the test are both seen.
watch() {
  python3 - "$record" "$1" "$2" << 'EOF'
import mmap, sys, time
path, offset, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
with open(path, "rb") as f:
    view = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
last = view[offset]
print("ready", flush=True)
changes = 0
end = time.monotonic() + seconds
while time.monotonic() < end:
    if view[offset] != last:
        last = view[offset]
        changes += 1
    time.sleep(0.0005)
print(changes, flush=True)
EOF
}
at() { e2e_control_centre "$@"; }
# clicks_change NAME PICTURE_X PICTURE_Y OFFSET COUNT: COUNT quick clicks change the byte COUNT times.
clicks_change() {
  local name=$1 x y offset=$4 count=$5 watched watcher changes i
  read -r x y <<< "$(e2e_window_point "$2" "$3")" || return 1
  watched="$E2E_WORK/watch-$name-$count.txt"
  watch "$offset" 4 > "$watched" &
  watcher=$!
  e2e_wait_for 10 grep -qs ready "$watched" || { echo "the watcher did not start"; return 1; }
  for ((i = 0; i < count; i++)); do
    quick_click "$x" "$y" || return 1
    rest
  done
  wait "$watcher"
  changes=$(tail -n 1 "$watched")
  [ "$changes" = "$count" ] || { echo "$name: $count quick clicks changed it $changes times"; return 1; }
  echo "$name: $count quick clicks, $changes changes"
}
IFS='|' read -r fd_x fd_y <<< "$(at 641 1594 10 145 Buttons/Fd/OffIn.bmp)"
clicks_change FD "$fd_x" "$fd_y" 130437 2 || e2e_fail "FD"
clicks_change FD "$fd_x" "$fd_y" 130437 3 || e2e_fail "FD"
e2e_hold_key Left stop && e2e_hold_key Up stop || e2e_fail "cannot reach the top-left view"
IFS='|' read -r fuel_x fuel_y <<< "$(at 898 370 95 75 Buttons/FaultOff/NoneOut.bmp)"
clicks_change fuel "$fuel_x" "$fuel_y" 130155 2 || e2e_fail "fuel button 0"
clicks_change fuel "$fuel_x" "$fuel_y" 130155 3 || e2e_fail "fuel button 0"

# The MCDU: the whole keyboard lies in the bottom-left view.
e2e_hold_key Down stop || e2e_fail "cannot scroll down"
e2e_wait_view_still || e2e_fail "the view moves by itself"
# A first key alone, so that the pointer's first arrival at the panel is not in the test.
type_keys A CLR || e2e_fail "cannot click on the MCDU"
e2e_wait_for 2 e2e_field_is '""' --at $((keys + 12)) text:25 || e2e_fail "the scratch pad reads $(scratch_pad), not empty"

typed=EGLL/1000
# shellcheck disable=SC2046
type_keys $(keys_of "$typed") || e2e_fail "cannot type $typed"
e2e_wait_for 2 e2e_field_is "\"$typed\"" --at $((keys + 12)) text:25 || e2e_fail "typed $typed: the scratch pad reads $(scratch_pad)"
# shellcheck disable=SC2046
type_keys $(keys_of 11) CLR CLR $(keys_of 3.6) 6 || e2e_fail "cannot type on"
typed=EGLL/10003.66
e2e_wait_for 2 e2e_field_is "\"$typed\"" --at $((keys + 12)) text:25 || e2e_fail "typed $typed: the scratch pad reads $(scratch_pad)"
# shellcheck disable=SC2046
type_keys CLR CLR CLR CLR CLR CLR $(keys_of FLAP) || e2e_fail "cannot type on"
typed=EGLL/10FLAP
e2e_wait_for 2 e2e_field_is "\"$typed\"" --at $((keys + 12)) text:25 || e2e_fail "typed $typed: the scratch pad reads $(scratch_pad)"
echo "typed: $typed"

e2e_stop || e2e_fail "Plandor did not stop cleanly"
e2e_records_gone || e2e_fail "records left behind"
e2e_pass
