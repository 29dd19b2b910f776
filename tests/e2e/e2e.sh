# The end-to-end kit: shell functions that run Plandor (or Quindle) for real in a private X
# display and drive it from outside. Source it from a test script whose first argument is the
# build folder; docs/development.md "End-to-end tests" shows a whole test.
#
#   . "$source/tests/e2e/e2e.sh"
#   e2e_init "$@"              # first: tools, private display, scratch run folder, record suffix
#   e2e_start Plandor          # program in the run folder, output in $E2E_LOG
#   e2e_wait_started           # start-up finished and the window shown
#   e2e_start_frames           # the first left click; waits until the arrow keys scroll
#   e2e_hold_key Right stop    # holds Right until the view stops
#   e2e_stop                   # terminate signal, waits for the end, exit status 0
#   e2e_terminate              # the same with any exit status (E2E_STATUS)
#   e2e_records_gone           # both records removed
#
# Picture points are cockpit-picture pixels; the kit turns them into window points with the view
# position that Plandor traces (PLANDOR_TRACE_VIEW=1 is set for every program it starts). Every
# function returns non-zero on failure; e2e_fail ends the test with a message and the log.
# Needs Xvfb with xauth and xvfb-run, xdotool, ImageMagick and pgrep; without them e2e_init skips the test (exit 77).

# The picture area's top-left corner in the window's client area: two pixels right of the window's
# marker box (12 wide) and two below its one-pixel border.
E2E_ORIGIN_X=14
E2E_ORIGIN_Y=3
E2E_SCREEN=${E2E_SCREEN:-1280x1024x24}  # a caller may choose another screen

E2E_PID=
E2E_PIDS=()
E2E_WINDOW=
E2E_VIEW_X=
E2E_VIEW_Y=
E2E_STATUS=

# e2e_skip REASON: ends the test as skipped (exit 77), with a line "skipped: <test> (REASON)"; in
# CI (CI=true), where scripts/setup.sh gives every tool, as failed.
e2e_skip() {
  local name
  name=$(basename "$0" .sh)
  if [ "${CI:-}" = true ]; then
    echo "$name: skipped in CI: $1"
    exit 1
  fi
  echo "skipped: $name ($1)"
  exit 77
}

# e2e_init BUILD_FOLDER [ARGUMENTS...]: checks the tools (exit 77 without them), runs the calling
# script again inside its own Xvfb display with the same arguments, then makes the scratch folder
# ($E2E_WORK, removed at exit unless E2E_KEEP is set) with the run folder $E2E_RUN copied from the
# build's assets/, and a record suffix of this run alone.
e2e_init() {
  local tool
  for tool in xvfb-run Xvfb xauth xdotool import compare convert pgrep; do
    command -v "$tool" > /dev/null || e2e_skip "$tool is not installed (scripts/setup.sh installs it)"
  done
  # A real X window: the offscreen platform would show nothing, and message boxes must open.
  unset QT_QPA_PLATFORM PLANDOR_HEADLESS
  if [ -z "${E2E_IN_DISPLAY:-}" ]; then
    export E2E_IN_DISPLAY=1
    e2e_in_own_display bash "$0" "$@"
  fi
  E2E_BUILD=$(cd "$1" && pwd) || exit 1
  E2E_BIN=$E2E_BUILD/bin
  E2E_PROBE=$E2E_BUILD/tools/recordprobe
  E2E_WORK=$(mktemp -d /tmp/plandor-e2e-XXXXXX) || exit 1
  E2E_RUN=$E2E_WORK/run
  E2E_LOG=$E2E_WORK/program.log
  E2E_PICTURE=$E2E_RUN/Bitmaps/Cockpit.bmp
  export PLANDOR_SHM_SUFFIX="_e2e$$_$RANDOM"
  export PLANDOR_TRACE_VIEW=1
  trap e2e_cleanup EXIT
  cp -r "$E2E_BUILD/assets" "$E2E_RUN" || e2e_fail "cannot copy $E2E_BUILD/assets"
  [ -f "$E2E_PICTURE" ] || e2e_fail "no cockpit picture at $E2E_PICTURE"
}

# e2e_in_own_display COMMAND...: runs the command in an Xvfb display of its own and exits with its
# status. Xvfb takes the first free display number itself (-displayfd), so tests started at the
# same moment never share a display: xvfb-run -a looks for a free number before its server starts,
# and two runs that look at once take the same one, the second then talking to the first one's
# server without its cookie. The server accepts every cookie in its authority file, whatever
# display the entry names, so the cookie is written before the number is known.
# The server never resets (-noreset): by default it resets each time its last client leaves, and a
# program that connects during the reset is refused ("could not connect to display"; on a loaded
# machine 3 of 450 short clients one after another, none with -noreset).
e2e_in_own_display() {
  local auth number_file cookie number server status tries=300
  auth=$(mktemp /tmp/plandor-e2e-auth-XXXXXX) && number_file=$(mktemp /tmp/plandor-e2e-display-XXXXXX) ||
    { echo "FAILED: no scratch file for the display"; exit 1; }
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -q -f "$auth" add :0 . "$cookie"
  Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset -auth "$auth" 3> "$number_file" > /dev/null 2>&1 &
  server=$!
  trap 'kill "$server" 2> /dev/null; rm -f "$auth" "$number_file"; exit 143' TERM INT HUP
  until number=$(head -n 1 "$number_file") && [ -n "$number" ]; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ] || ! kill -0 "$server" 2> /dev/null; then
      kill "$server" 2> /dev/null
      rm -f "$auth" "$number_file"
      echo "FAILED: Xvfb did not start"
      exit 1
    fi
    sleep 0.05
  done
  xauth -q -f "$auth" add ":$number" . "$cookie"
  DISPLAY=":$number" XAUTHORITY=$auth "$@"
  status=$?
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  rm -f "$auth" "$number_file"
  exit "$status"
}

# Ends whatever the test left running and removes records left under this run's suffix and the
# scratch folder. Runs at exit.
e2e_cleanup() {
  local status=$?
  e2e_end_run
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -f "$E2E_LOG" ]; then
    echo "--- program output ($E2E_LOG)"
    tail -n 100 "$E2E_LOG"
  fi
  if [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_WORK"
  else
    echo "kept $E2E_WORK"
  fi
}

# Ends the programs started (by process id, with their children) and the banners that carry this
# run's record suffix, and removes the records of that suffix. A part of a test that runs in a
# subshell with a suffix of its own ends its own run with it.
e2e_end_run() {
  local pid children=()
  for pid in "${E2E_PIDS[@]}"; do
    children+=($(pgrep -P "$pid"))
  done
  for pid in $(e2e_other_window_pids) $(e2e_banner_pids) "${E2E_PIDS[@]}" "${children[@]}"; do
    # Process ids come round again quickly on a busy machine (every record read is a process): a
    # process is ended only while it still carries this run's record suffix, so another test's
    # display or program that took over an id of ours lives on.
    if kill -0 "$pid" 2> /dev/null &&
      { grep -qzx "PLANDOR_SHM_SUFFIX=$PLANDOR_SHM_SUFFIX" "/proc/$pid/environ"; } 2> /dev/null; then
      kill -KILL "$pid" 2> /dev/null
      wait "$pid" 2> /dev/null
    fi
  done
  "$E2E_PROBE" remove > /dev/null 2>&1
  "$E2E_PROBE" --terrain remove > /dev/null 2>&1
}

e2e_fail() {
  echo "FAILED: $*"
  exit 1
}

e2e_pass() {
  echo "passed"
  exit 0
}

# e2e_wait_for SECONDS COMMAND...: runs the command every 0.1 s until it succeeds.
e2e_wait_for() {
  local tries=$(($1 * 10))
  shift
  while [ "$tries" -gt 0 ]; do
    if "$@"; then
      return 0
    fi
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
# The record (recordprobe: named fields, --at OFFSET TYPE, --terrain)

# e2e_field [--terrain] FIELD | e2e_field [--terrain] --at OFFSET TYPE: prints the value.
e2e_field() { "$E2E_PROBE" get "$@" 2> /dev/null; }
# e2e_set [--terrain] FIELD VALUE | e2e_set [--terrain] --at OFFSET TYPE VALUE
e2e_set() { "$E2E_PROBE" set "$@"; }
# e2e_field_is VALUE FIELD...: the field holds the value.
e2e_field_is() {
  local wanted=$1
  shift
  [ "$(e2e_field "$@")" = "$wanted" ]
}
e2e_record_gone() { ! "$E2E_PROBE" "$@" > /dev/null 2>&1; }

# e2e_mcdu_cells BYTE: the 24 characters of the MCDU screen line whose first cell starts at byte
# BYTE of the record (each cell two bytes, its character first), a blank for each cell that holds
# no printable character.
e2e_mcdu_cells() {
  local i code ch text=
  for ((i = 0; i < 24; i++)); do
    code=$(e2e_field --at $(($1 + 2 * i)) u8) || return 1
    if [ "$code" -ge 32 ] 2> /dev/null && [ "$code" -lt 127 ]; then
      printf -v ch "\\$(printf '%03o' "$code")"
      text+=$ch
    else
      text+=" "
    fi
  done
  echo "$text"
}

# e2e_mcdu_title OFFSET: the title line of the MCDU screen block at OFFSET (its cells from byte 16).
e2e_mcdu_title() { e2e_mcdu_cells $(($1 + 16)); }

# e2e_mcdu_line OFFSET ROW: data line ROW (0 to 13) of the MCDU screen block at OFFSET.
e2e_mcdu_line() { e2e_mcdu_cells $(($1 + 66 + 50 * $2)); }

# ---------------------------------------------------------------------------------------------
# The program

# e2e_start PROGRAM [ARGUMENTS...]: starts bin/PROGRAM (Plandor or Quindle) in the run folder;
# its standard output and error go to $E2E_LOG, its process id to E2E_PID.
e2e_start() {
  local program=$1
  shift
  (cd "$E2E_RUN" && exec "$E2E_BIN/$program" "$@" >> "$E2E_LOG" 2>&1) &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  E2E_WINDOW=
}

# e2e_start_stand_in_host [--host] [ARGUMENTS...]: starts tools/standinhost, the program that
# scripts/run.sh starts, in the run folder with its output in $E2E_LOG. E2E_HOST_PID is its id and
# E2E_PID, once it has started Plandor, Plandor's (with --host Plandor runs in its place: the same
# id). e2e_stand_ins lists the stand-ins it has started (its other children).
e2e_start_stand_in_host() {
  (cd "$E2E_RUN" && exec "$E2E_BUILD/tools/standinhost" "$@" >> "$E2E_LOG" 2>&1) &
  E2E_HOST_PID=$!
  E2E_PID=$E2E_HOST_PID
  E2E_PIDS+=("$E2E_PID")
  E2E_WINDOW=
  [ "${1:-}" = --host ] && return 0
  e2e_wait_for 10 e2e_plandor_of_host || { echo "standinhost started no Plandor"; return 1; }
  E2E_PIDS+=("$E2E_PID")
}
e2e_plandor_of_host() { E2E_PID=$(pgrep -P "$E2E_HOST_PID" -x Plandor) && [ -n "$E2E_PID" ]; }
e2e_stand_ins() { pgrep -P "$E2E_HOST_PID" | grep -vx "$E2E_PID"; }

e2e_running() { kill -0 "${1:-$E2E_PID}" 2> /dev/null; }

# Visible windows of a process.
e2e_windows_of() { xdotool search --onlyvisible --pid "$1" 2> /dev/null; }

# Process ids of the display's windows that belong to no process the kit started: the banner
# Plandor starts for itself. The display is this test's own, so nothing else can be there.
e2e_other_window_pids() {
  local window pid known p
  for window in $(xdotool search --onlyvisible --name '.*' 2> /dev/null); do
    pid=$(xdotool getwindowpid "$window" 2> /dev/null) || continue
    known=
    for p in "${E2E_PIDS[@]}"; do
      [ "$p" = "$pid" ] && known=1
    done
    [ -z "$known" ] && echo "$pid"
  done | sort -u
}

# Process ids of the banners that run on this test's records (a Quindle with its record suffix),
# whether they show a window or not.
e2e_banner_pids() {
  local pid
  for pid in $(pgrep -x Quindle); do
    { grep -qzx "PLANDOR_SHM_SUFFIX=$PLANDOR_SHM_SUFFIX" "/proc/$pid/environ"; } 2> /dev/null && echo "$pid"
  done
}

# e2e_window_titled PATTERN: the id of the program's visible window whose title matches.
e2e_window_titled() {
  local window
  for window in $(xdotool search --onlyvisible --name "$1" 2> /dev/null); do
    if [ "$(xdotool getwindowpid "$window" 2> /dev/null)" = "$E2E_PID" ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

e2e_find_main_window() { E2E_WINDOW=$(e2e_window_titled "${E2E_TITLE:-QX-P-0026}") && [ -n "$E2E_WINDOW" ]; }

e2e_start_up_finished() {
  e2e_field_is 1 BannerDone || e2e_field_is 1 BannerWarning || e2e_field_is 1 BannerError
}

# e2e_wait_started [SECONDS]: Plandor's start-up has finished (done, warning or error) and its main
# window is shown (E2E_WINDOW).
e2e_wait_started() {
  local seconds=${1:-60}
  e2e_wait_for "$seconds" e2e_start_up_finished || { echo "start-up did not finish"; return 1; }
  e2e_wait_for 20 e2e_find_main_window || { echo "no main window"; return 1; }
}

# e2e_wait_banner_gone [SECONDS]: the banner has closed itself (attach counter back to 1).
e2e_wait_banner_gone() { e2e_wait_for "${1:-20}" e2e_field_is 1 AttachCount; }

# e2e_focus: gives the main window the keyboard focus.
e2e_focus() { xdotool windowfocus --sync "$E2E_WINDOW" 2> /dev/null; }

# ---------------------------------------------------------------------------------------------
# The view

# e2e_view: the last traced view position into E2E_VIEW_X and E2E_VIEW_Y.
e2e_view() {
  local line
  line=$(grep '^view -\?[0-9]* -\?[0-9]*$' "$E2E_LOG" 2> /dev/null | tail -n 1)
  [ -n "$line" ] || return 1
  read -r _ E2E_VIEW_X E2E_VIEW_Y <<< "$line"
}

e2e_view_count() { grep -c '^view ' "$E2E_LOG" 2> /dev/null; }

e2e_frames_at_least() {
  local n
  n=$(e2e_field FrameCounter) && [ -n "$n" ] && [ "$n" -ge "$1" ]
}

# e2e_wait_frames N: waits (up to 20 s) until Plandor has run N more frames, so that what the host
# wrote into the record before is in force, however slowly a loaded machine runs the frames.
e2e_wait_frames() {
  local start
  start=$(e2e_field FrameCounter) && [ -n "$start" ] || return 1
  e2e_wait_for 20 e2e_frames_at_least $((start + $1))
}

# e2e_start_frames: the first left click (on the window's left strip, outside the picture area,
# so no panel sees it) starts the frames; waits for the first view line and for frame 20, from
# which on the arrow keys scroll.
e2e_start_frames() {
  xdotool mousemove --window "$E2E_WINDOW" --sync 5 300 click 1 || return 1
  e2e_wait_for 10 e2e_view || { echo "no view line after the first click"; return 1; }
  e2e_wait_for 10 e2e_frames_at_least 21 || { echo "the frames did not start"; return 1; }
}

# Waits until the view has not changed for ten frames; E2E_VIEW_X/Y then hold it.
e2e_wait_view_still() {
  local lines frame now tries=600
  lines=$(e2e_view_count)
  frame=$(e2e_field FrameCounter) || return 1
  while [ "$tries" -gt 0 ]; do
    sleep 0.05
    now=$(e2e_view_count)
    if [ "$now" != "$lines" ]; then
      lines=$now
      frame=$(e2e_field FrameCounter) || return 1
    elif e2e_frames_at_least $((frame + 10)); then
      e2e_view
      return 0
    fi
    tries=$((tries - 1))
  done
  return 1
}

# The view co-ordinate a key moves, and whether the key makes it grow.
e2e_key_axis() {
  case $1 in
    Right) echo "x up" ;;
    Left) echo "x down" ;;
    Down) echo "y up" ;;
    Up) echo "y down" ;;
    *) return 1 ;;
  esac
}

# e2e_hold_key KEY WANTED [SECONDS]: holds an arrow key (Left, Right, Up, Down) on the focused
# window until the view's co-ordinate along it reaches WANTED, or with WANTED "stop" until the
# view stops at the end of its range, and waits for the view to settle. The view moves 20 pixels
# a frame and a key comes up a frame or more after it is let go, so the view may end a few steps
# past WANTED (never past the end of its range): the functions that take picture points use the
# traced position, so tests need not place the view exactly. Leaves the view in E2E_VIEW_X/Y.
e2e_hold_key() {
  local key=$1 wanted=$2 seconds=${3:-30} axis sense status
  read -r axis sense <<< "$(e2e_key_axis "$key")" || { echo "not an arrow key: $key"; return 1; }
  e2e_focus || return 1
  xdotool keydown "$key"
  if [ "$wanted" = stop ]; then
    sleep 0.2
    e2e_wait_view_still
  else
    e2e_hold_until_passed "$axis" "$sense" "$wanted" "$seconds"
  fi
  status=$?
  xdotool keyup "$key"
  [ "$status" -eq 0 ] || { echo "holding $key did not bring the view to $axis $wanted"; return 1; }
  e2e_wait_view_still
}

# e2e_bring_into_view KEY BACK_KEY WANTED LIMIT: holds KEY until the view reaches WANTED along
# its axis; a key comes up a frame or more late on a busy machine, so while the view lies past
# LIMIT (beyond WANTED in KEY's direction) BACK_KEY brings it back, and while it lies short of
# WANTED KEY moves it on again. Far from the window a correction holds the key; near it, it taps
# the key one step at a time, since a held key overshoots again by as much as it came up late.
e2e_bring_into_view() {
  local key=$1 back=$2 wanted=$3 limit=$4 axis sense tries=40 value
  read -r axis sense <<< "$(e2e_key_axis "$key")" || { echo "not an arrow key: $key"; return 1; }
  e2e_hold_key "$key" "$wanted" || return 1
  while [ "$tries" -gt 0 ]; do
    value=$(e2e_view_along "$axis")
    if { [ "$sense" = up ] && [ "$value" -gt "$limit" ]; } || { [ "$sense" = down ] && [ "$value" -lt "$limit" ]; }; then
      e2e_correct_view "$back" "$value" "$limit" || return 1
    elif { [ "$sense" = up ] && [ "$value" -lt "$wanted" ]; } || { [ "$sense" = down ] && [ "$value" -gt "$wanted" ]; }; then
      e2e_correct_view "$key" "$value" "$wanted" || return 1
    else
      return 0
    fi
    tries=$((tries - 1))
  done
  echo "the view stays past $axis $limit ($value)"
  return 1
}

# e2e_correct_view KEY VALUE TARGET: moves the view towards TARGET, holding KEY while it is more
# than 200 pixels away and tapping it once when nearer.
e2e_correct_view() {
  local key=$1 gap=$(($2 - $3))
  [ "$gap" -lt 0 ] && gap=$((-gap))
  if [ "$gap" -gt 200 ]; then
    e2e_hold_key "$key" "$3"
  else
    e2e_focus || return 1
    xdotool key "$key"
    e2e_wait_view_still
  fi
}

e2e_view_along() { [ "$1" = x ] && echo "$E2E_VIEW_X" || echo "$E2E_VIEW_Y"; }

e2e_hold_until_passed() {
  local axis=$1 sense=$2 wanted=$3 tries=$(($4 * 100)) value
  while [ "$tries" -gt 0 ]; do
    if e2e_view; then
      value=$(e2e_view_along "$axis")
      if { [ "$sense" = up ] && [ "$value" -ge "$wanted" ]; } || { [ "$sense" = down ] && [ "$value" -le "$wanted" ]; }; then
        return 0
      fi
    fi
    sleep 0.01
    tries=$((tries - 1))
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
# Mouse

# e2e_window_point PX PY: prints the window point that shows picture point (PX, PY) now.
# Fails when the point is not in view.
e2e_window_point() {
  e2e_view && e2e_view_size || return 1
  local x=$(($1 - E2E_VIEW_X)) y=$(($2 - E2E_VIEW_Y))
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ "$x" -ge "$E2E_VIEW_W" ] || [ "$y" -ge "$E2E_VIEW_H" ]; then
    echo "picture point $1,$2 is not in the view at $E2E_VIEW_X,$E2E_VIEW_Y" >&2
    return 1
  fi
  echo "$((x + E2E_ORIGIN_X)) $((y + E2E_ORIGIN_Y))"
}

# e2e_move_to PX PY: moves the pointer onto picture point (PX, PY) and rests there for a few
# frames, so that a press that follows is a press of an ordinary length. The pointer always arrives
# with a move (a drag measures from the last move), even when it was there already.
e2e_move_to() {
  local x y
  read -r x y <<< "$(e2e_window_point "$1" "$2")" || return 1
  xdotool mousemove --window "$E2E_WINDOW" --sync $((x + 1)) "$y" \
    mousemove --window "$E2E_WINDOW" --sync "$x" "$y" || return 1
  sleep 0.3
}
# e2e_control_centre PX PY OX OY IMAGE: the centre of a control of the image's size (a path below
# the run folder's Bitmaps/) at offset (OX, OY) of the panel whose place starts at (PX, PY), as
# "x|y".
e2e_control_centre() {
  local size w h
  size=$(identify -format "%w %h" "$E2E_RUN/Bitmaps/$5") || e2e_fail "no image $5"
  read -r w h <<< "$size"
  echo "$(($1 + $3 + w / 2))|$(($2 + $4 + h / 2))"
}

# e2e_press_at PX PY [BUTTON]: moves the pointer there and holds the mouse button down (1 left,
# the default; 3 right); e2e_release [BUTTON] lets it go; e2e_click_at PX PY [BUTTON] is an
# ordinary click (press, a short pause, release).
e2e_press_at() { e2e_move_to "$1" "$2" && xdotool mousedown "${3:-1}"; }
e2e_release() { xdotool mouseup "${1:-1}"; }
e2e_click_at() { e2e_press_at "$1" "$2" "${3:-1}" && sleep 0.2 && e2e_release "${3:-1}"; }

# ---------------------------------------------------------------------------------------------
# Pictures

# e2e_screenshot FILE: the whole screen.
e2e_screenshot() { import -window root "$1"; }

# The main window's client area on the screen, into E2E_WIN_X/Y/W/H.
e2e_window_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  E2E_WIN_X=$X E2E_WIN_Y=$Y E2E_WIN_W=$WIDTH E2E_WIN_H=$HEIGHT
  [ -n "$E2E_WIN_X" ]
}

# The picture area's size (the view's width and height).
e2e_view_size() {
  e2e_window_geometry || return 1
  E2E_VIEW_W=$((E2E_WIN_W - E2E_ORIGIN_X))
  E2E_VIEW_H=$((E2E_WIN_H - E2E_ORIGIN_Y))
}

# e2e_crop_shot SHOT PX PY W H OUT: the part of a screenshot that shows the picture rectangle
# (PX, PY, W x H) at the current view; fails when the rectangle is not wholly in view.
e2e_crop_shot() {
  local shot=$1 px=$2 py=$3 w=$4 h=$5 out=$6
  e2e_view && e2e_view_size || return 1
  local ax=$((px - E2E_VIEW_X)) ay=$((py - E2E_VIEW_Y))
  if [ "$ax" -lt 0 ] || [ "$ay" -lt 0 ] || [ $((ax + w)) -gt "$E2E_VIEW_W" ] || [ $((ay + h)) -gt "$E2E_VIEW_H" ]; then
    echo "picture rectangle $px,$py ${w}x$h is not in the view at $E2E_VIEW_X,$E2E_VIEW_Y"
    return 1
  fi
  convert "$shot" -crop "${w}x${h}+$((E2E_WIN_X + E2E_ORIGIN_X + ax))+$((E2E_WIN_Y + E2E_ORIGIN_Y + ay))" +repage "$out"
}

# e2e_crop_picture PX PY W H OUT: the same rectangle of the cockpit picture file.
e2e_crop_picture() { convert "$E2E_PICTURE" -crop "${3}x${4}+$1+$2" +repage "$5"; }

# e2e_compare IMAGE REFERENCE [FUZZ_PERCENT [PIXELS]]: the images have one size and at most PIXELS
# (default 0) of their pixels differ by more than FUZZ_PERCENT (default 0: exactly) of the colour
# range. The count of differing pixels is left in E2E_DIFFERENT. Status 1 when they differ, 2
# (with the reason) when they cannot be compared (a missing file, two sizes).
e2e_compare() {
  local fuzz=${3:-0} allowed=${4:-0}
  E2E_DIFFERENT=$(compare -metric AE -fuzz "$fuzz%" "$1" "$2" null: 2>&1)
  case $E2E_DIFFERENT in
    '' | *[!0-9]*) echo "cannot compare $1 with $2: $E2E_DIFFERENT"; return 2 ;;
  esac
  [ "$E2E_DIFFERENT" -le "$allowed" ]
}

# e2e_mask IMAGE X0 Y0 AREAS_FILE: paints black over each area of AREAS_FILE (lines of
# "x y width height ...", picture pixels) in an image whose top-left shows picture point (X0, Y0).
e2e_mask() {
  local image=$1 x0=$2 y0=$3 draws=() x y w h rest
  while read -r x y w h rest; do
    [ -n "$h" ] || continue
    draws+=(-draw "rectangle $((x - x0)),$((y - y0)) $((x - x0 + w - 1)),$((y - y0 + h - 1))")
  done < "$4"
  [ "${#draws[@]}" -eq 0 ] || convert "$image" -fill black "${draws[@]}" "$image"
}

# e2e_shows_view SHOT [AREAS_FILE]: the screenshot's whole picture area shows the cockpit picture
# at the current view, exactly, leaving out the areas of AREAS_FILE (where the displays draw).
e2e_shows_view() {
  local shot=$1 areas=${2:-/dev/null}
  e2e_view && e2e_view_size || return 1
  e2e_crop_shot "$shot" "$E2E_VIEW_X" "$E2E_VIEW_Y" "$E2E_VIEW_W" "$E2E_VIEW_H" "$E2E_WORK/shown.png" &&
    e2e_crop_picture "$E2E_VIEW_X" "$E2E_VIEW_Y" "$E2E_VIEW_W" "$E2E_VIEW_H" "$E2E_WORK/wanted.png" || return 1
  e2e_mask "$E2E_WORK/shown.png" "$E2E_VIEW_X" "$E2E_VIEW_Y" "$areas" &&
    e2e_mask "$E2E_WORK/wanted.png" "$E2E_VIEW_X" "$E2E_VIEW_Y" "$areas" || return 1
  e2e_compare "$E2E_WORK/shown.png" "$E2E_WORK/wanted.png"
}

# ---------------------------------------------------------------------------------------------
# Stopping

# e2e_stop [PID]: sends the terminate signal to the program (default the last one started), waits
# for it to end and checks that its exit status (left in E2E_STATUS) is 0.
e2e_stop() {
  local pid=${1:-$E2E_PID}
  e2e_terminate "$pid" || return 1
  [ "$E2E_STATUS" -eq 0 ] || { echo "process $pid ended with status $E2E_STATUS"; return 1; }
}

# e2e_terminate [PID]: terminate signal, waits for the end; its exit status in E2E_STATUS.
e2e_terminate() {
  local pid=${1:-$E2E_PID}
  kill -TERM "$pid" 2> /dev/null || { echo "process $pid is not running"; return 1; }
  e2e_wait_ended "$pid" 20
}

# e2e_wait_ended PID SECONDS: the process has ended by itself within the time; its exit status in
# E2E_STATUS.
e2e_wait_ended() {
  e2e_wait_for "$2" eval "! kill -0 $1 2> /dev/null" || { echo "process $1 did not end"; return 1; }
  wait "$1"
  E2E_STATUS=$?
}

# e2e_records_gone: neither record exists any more.
e2e_records_gone() {
  e2e_record_gone || { echo "the simulation record is still there"; return 1; }
  e2e_record_gone --terrain || { echo "the terrain record is still there"; return 1; }
}

# e2e_shows_bitmap PX PY BITMAP [SHOT]: the screen shows the bitmap file exactly with its top-left
# corner at picture point (PX, PY), in a new screenshot or in SHOT.
e2e_shows_bitmap() {
  local shot=${4:-$E2E_WORK/bitmap-shot.png} size
  size=$(identify -format '%w %h' "$3") || return 1
  if [ -z "${4:-}" ]; then
    e2e_screenshot "$shot" || return 1
  fi
  e2e_crop_shot "$shot" "$1" "$2" ${size% *} ${size#* } "$E2E_WORK/bitmap-crop.png" &&
    e2e_compare "$E2E_WORK/bitmap-crop.png" "$3"
}

# e2e_count_colour IMAGE COLOUR [FUZZ_PERCENT]: prints how many pixels of the image are within
# FUZZ_PERCENT (default 10) of COLOUR ("#RRGGBB").
e2e_count_colour() {
  convert "$1" -alpha off -fuzz "${3:-10}%" -fill '#010203' -opaque "$2" -fuzz 0 -fill black +opaque '#010203' \
    -fill white -opaque '#010203' -format '%[fx:int(mean*w*h+0.5)]' info:
}
