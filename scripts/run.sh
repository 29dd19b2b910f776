#!/usr/bin/env bash
# Set-up, build, then start Plandor in the folder that holds the default Plandor.ini (the build's
# run folder: the default data of assets/ beside the generated bitmaps and cockpit picture).
# Arguments go to Plandor. Without a screen (no DISPLAY or WAYLAND_DISPLAY) it runs in a virtual
# X display of its own (Xvfb), where nobody sees it; see the README for watching or driving it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
program=$top/build/release/bin/Plandor
cd "$top/build/release/assets"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No screen: running Plandor in a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
