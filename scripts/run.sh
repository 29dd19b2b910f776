#!/usr/bin/env bash
# Set-up, build, then start Plandor in the folder that holds the default Plandor.ini (the build's
# run folder: the default data of assets/ beside the generated bitmaps and cockpit picture).
#
#   bash scripts/run.sh [--host] [PLANDOR ARGUMENTS...]
#
# By default Plandor runs with a stand-in host (tools/standinhost: terrainfeed, displayfeed and
# fmgsrun beside it, ended with it); --host starts Plandor alone, for a real host. Without a
# screen (no DISPLAY or WAYLAND_DISPLAY) it runs in a virtual X display of its own (Xvfb), where
# nobody sees it: it prints the display's name, how to watch it and that Ctrl-C ends it
# (docs/running.md says more).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
command=("$top/build/release/tools/standinhost" "$@")
cd "$top/build/release/assets"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # The virtual display's number and cookie are known only inside xvfb-run: the line that says
  # how to watch it is printed there, then the stand-in host takes the process over.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    echo "No screen: Plandor runs in the virtual X display $DISPLAY (Xvfb, 1280 x 1024), where nobody sees it."
    echo "Watch it from another terminal: DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root view.png"
    echo "(a screenshot), or x11vnc -display $DISPLAY -auth $XAUTHORITY and a VNC viewer. Ctrl-C ends it."
    exec "$@"' run.sh "${command[@]}"
fi
exec "${command[@]}"
