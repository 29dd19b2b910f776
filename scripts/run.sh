#!/usr/bin/env bash
# Set-up, build, then start Plandor in the folder that holds the default Plandor.ini (the build's
# run folder: the default data of assets/ beside the generated bitmaps and cockpit picture).
#
#   bash scripts/run.sh [--host] [PLANDOR ARGUMENTS...]
#
# By default Plandor runs with a stand-in host (tools/standinhost: terrainfeed, displayfeed and
# fmgsrun beside it, ended with it); --host starts Plandor alone, for a real host. Without a
# screen (no DISPLAY or WAYLAND_DISPLAY) it runs in a virtual X display of its own (Xvfb), where
# nobody sees it; docs/running.md says how to watch or drive such a run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
command=("$top/build/release/tools/standinhost" "$@")
cd "$top/build/release/assets"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No screen: running Plandor in a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${command[@]}"
fi
exec "${command[@]}"
