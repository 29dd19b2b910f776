#!/usr/bin/env bash
# Plandor's processor use between frames: runs Plandor as scripts/run.sh runs it, under the stand-in
# host (tools/standinhost: terrainfeed, displayfeed with both PFDs and the standby instruments on
# the take-off roll, both NDs in ARC over the terrain, the E/WD and the SD's DOORS page, and
# fmgsrun on both MCDUs), in a private Xvfb display large enough to show every glass display and
# the MCDU screens at once (the window grown to 2740 x 1200 with the view on the main instrument
# panel), starts the frames, waits until every display draws, then measures for SECONDS (30 unless
# given):
#   - Plandor's processor time from /proc/PID/stat (user + system) over the wall time, in percent
#     of one core (the stand-ins are not counted), and the same for this display's X server, which
#     takes the window's copies;
#   - the frame period: FrameCounter in the shared record, watched every 0.5 ms, gives each
#     frame's start to within about a millisecond; its median and maximum, and the frame rate.
#
#   bench/plandor_cpu.sh <build folder> [SECONDS [WIDTHxHEIGHT]]
# CTest runs it for 2 s as PlandorCpuBench, so that the script keeps working (its figures are
# not checked there).
# The third argument sizes the window otherwise (1005x743 is the window's own size).
# PLANDOR_CPU_SHOT=FILE keeps a screenshot taken at the end of the measurement.
# Exit 77 without xvfb-run, xdotool, ImageMagick or python3.
set -u
command -v python3 > /dev/null || { echo "skipped: python3 is not installed"; exit 77; }
. "$(dirname "$0")/../tests/e2e/e2e.sh"
E2E_SCREEN="2800x1300x24"
e2e_init "$@"
seconds=${2:-30}
window_size=${3:-2740x1200}

e2e_start_stand_in_host || e2e_fail "standinhost did not start Plandor"
e2e_wait_started || e2e_fail "Plandor did not start"
xdotool windowsize --sync "$E2E_WINDOW" "${window_size%x*}" "${window_size#*x}" || e2e_fail "cannot size the window"
xdotool windowmove --sync "$E2E_WINDOW" 0 0 || e2e_fail "cannot move the window"
e2e_start_frames || e2e_fail "no frames"
# The stand-ins start after the start-up; the MCDU title comes when fmgsrun has run its first
# frames. Then the route has been streamed and the window size read again.
mcdu_title() { e2e_mcdu_title 126728 | grep -q A320; }
e2e_wait_for 30 mcdu_title || e2e_fail "the MCDU shows no title"
sleep 3

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/${1:-$E2E_PID}/stat"; }
# The X server of this display: the kit's Xvfb picks its display number itself (-displayfd), so
# its command line names no display, but it reads this run's own authority file.
server_pid=$(pgrep -x Xvfb -a | awk -v auth="$XAUTHORITY" '{ for (i = 2; i < NF; ++i) if ($i == "-auth" && $(i + 1) == auth) { print $1; exit } }')
[ -n "$server_pid" ] || e2e_fail "no X server for $DISPLAY (authority file $XAUTHORITY)"
record="/dev/shm/GenericSimSharedMemory$PLANDOR_SHM_SUFFIX"
[ -r "$record" ] || e2e_fail "no record at $record"

start_ticks=$(cpu_ticks)
start_server=$(cpu_ticks "$server_pid")
start_ns=$(date +%s%N)
python3 - "$record" "$seconds" > "$E2E_WORK/periods.txt" << 'EOF' || e2e_fail "cannot watch the frames"
import mmap, os, statistics, struct, sys, time
path, seconds = sys.argv[1], float(sys.argv[2])
with open(path, "rb") as f:
    view = mmap.mmap(f.fileno(), 0, prot=mmap.PROT_READ)
def counter():
    return struct.unpack_from("<I", view, 2068)[0]
last, starts = counter(), []
end = time.monotonic() + seconds
while time.monotonic() < end:
    now = counter()
    if now != last:
        starts.append((time.monotonic(), now - last))
        last = now
    time.sleep(0.0005)
periods = [(b[0] - a[0]) / b[1] * 1000.0 for a, b in zip(starts, starts[1:])]
frames = sum(step for _, step in starts[1:])
span = starts[-1][0] - starts[0][0] if len(starts) > 1 else 0.0
print("frames %d" % frames)
print("frame rate %.2f /s" % (frames / span if span > 0 else 0.0))
print("frame period median %.2f ms" % statistics.median(periods))
print("frame period max %.2f ms" % max(periods))
EOF
end_ticks=$(cpu_ticks)
end_server=$(cpu_ticks "$server_pid")
end_ns=$(date +%s%N)
e2e_running || e2e_fail "Plandor ended during the measurement"
if [ -n "${PLANDOR_CPU_SHOT:-}" ]; then
  e2e_screenshot "$PLANDOR_CPU_SHOT" || e2e_fail "cannot take the screenshot"
fi

cpu=$(awk -v t=$((end_ticks - start_ticks)) -v hz="$ticks" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "%.1f", 100.0 * t / hz / (ns / 1e9) }')
server=$(awk -v t=$((end_server - start_server)) -v hz="$ticks" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "%.1f", 100.0 * t / hz / (ns / 1e9) }')
echo "Plandor processor use: $cpu % of one core over $(( (end_ns - start_ns) / 1000000000 )) s"
echo "X server processor use: $server % of one core"
cat "$E2E_WORK/periods.txt"
# The terminate signal goes on from standinhost to Plandor and the stand-ins.
e2e_stop "$E2E_HOST_PID" || e2e_fail "the stand-in host did not stop cleanly"
exit 0
