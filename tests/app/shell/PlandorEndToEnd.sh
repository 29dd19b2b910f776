#!/usr/bin/env bash
# End-to-end run of Plandor on the default data in a private Xvfb display, under records of its
# own: the record is created with this version and counts the banner in while it runs, the banner
# closes itself after a clean start-up, the window shows the cockpit picture at the start view, a
# left click starts the frames, a held Right arrow moves the view, and closing the window ends
# Plandor and removes the record.
#
#   PlandorEndToEnd.sh <Plandor> <recordprobe> <run folder>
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
# A real X window: the offscreen platform that the other tests use would show nothing.
unset QT_QPA_PLATFORM PLANDOR_HEADLESS
if [ -z "${PLANDOR_E2E_DISPLAY:-}" ]; then
  export PLANDOR_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d /tmp/plandor-e2e-XXXXXX)
export PLANDOR_SHM_SUFFIX="_e2e$$"
pid=
finish() {
  local status=$1
  if [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null; then
    kill -KILL "$pid" 2> /dev/null
    "$probe" remove > /dev/null 2>&1
    "$probe" --terrain remove > /dev/null 2>&1
  fi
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

# Polls a condition every 0.1 s for at most the given seconds.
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
attach_count_is() { [ "$(field AttachCount)" = "$1" ]; }
frames_above() { local n; n=$(field FrameCounter) && [ -n "$n" ] && [ "$n" -gt "$1" ]; }
record_gone() { ! "$probe" > /dev/null 2>&1 && [ ! -e "/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX" ]; }

picture="$folder/Bitmaps/Cockpit.bmp"
[ -f "$picture" ] || fail "no cockpit picture at $picture"

cd "$folder" || fail "no run folder $folder"
"$plandor" > "$work/plandor.log" 2>&1 &
pid=$!

# The record exists with this program's version, and the banner is counted in while it runs.
wait_for 30 attach_count_is 2 || fail "the banner never attached (attach counter $(field AttachCount))"
version=$(field VersionString)
[ "$version" = '" QX_P_0001_02_genericSim.h $Revision: 5.5.5"' ] || fail "version text '$version'"

# A clean start-up: the banner closes itself once loading is done.
wait_for 60 attach_count_is 1 || fail "the banner did not close itself"
[ "$(field BannerDone)" = "1" ] || fail "start-up did not finish cleanly: $(field BannerMessageText)"
# The window is mapped once start-up returns; that can come a moment after the banner's done.
window=
find_window() { window=$(xdotool search --onlyvisible --name "QX-P-0026" 2> /dev/null | head -1); [ -n "$window" ]; }
wait_for 20 find_window || fail "no Plandor window"

# The picture area (14, 3) onwards, 991 x 740 pixels, shows the picture from (x, 1600).
convert "$picture" -crop 2730x740+0+1600 +repage "$work/band.png" || fail "cannot read the picture"
shows_view_at() {
  local x=$1 shot=$2 count
  convert "$shot" -crop 991x740+14+3 +repage "$work/area.png" &&
    convert "$work/band.png" -crop "991x740+$x+0" +repage "$work/expected.png" || return 1
  count=$(compare -metric AE "$work/area.png" "$work/expected.png" null: 2>&1)
  [ "$count" = "0" ]
}
sleep 0.5
import -window root "$work/start.png" || fail "no screenshot"
shows_view_at 0 "$work/start.png" || fail "the window does not show the cockpit picture at its start view"

# The first left click starts the frames.
xdotool mousemove --sync 500 400 click 1
wait_for 10 frames_above 0 || fail "the frame counter did not start"
first=$(field FrameCounter)
sleep 1.5
frames_above "$first" || fail "the frame counter does not advance"

# Right held on the focused window scrolls the view to the right, 20 pixels a frame.
xdotool windowfocus --sync "$window"
xdotool keydown Right
sleep 1
xdotool keyup Right
sleep 0.5
import -window root "$work/moved.png" || fail "no second screenshot"
moved=
for k in $(seq 1 77); do
  if shows_view_at $((k * 20)) "$work/moved.png"; then
    moved=$((k * 20))
    break
  fi
done
[ -n "$moved" ] || fail "the view did not move right by whole key steps"
echo "the view moved $moved pixels to the right"

# Closing the window (a terminate signal closes it as its close button would) ends Plandor; its
# detach, the last, removes the record.
kill -TERM "$pid"
wait_for 20 bash -c "! kill -0 $pid 2> /dev/null" || fail "Plandor did not end"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "Plandor ended with status $status"
record_gone || fail "the record is still there"
echo "passed"
finish 0
