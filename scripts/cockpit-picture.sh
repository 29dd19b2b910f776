#!/usr/bin/env bash
# scripts/cockpit-picture.sh [BUILD_FOLDER] [OUTPUT]: the README's picture of the running cockpit,
# taken from the real program: the stand-in host's end-to-end run (tests/shell/
# StandInHostEndToEnd.sh) keeps its screenshot of the start view in the window at its own size
# (1005 x 743) once every display draws, and this script writes it into OUTPUT (default
# docs/cockpit.png). Needs a built tree (default
# build/release), xvfb-run, xdotool and ImageMagick. Run it after a change to what the start view
# shows, and give the README the commit it was taken from.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build/release}" && pwd)
output=$(realpath -m "${2:-$top/docs/cockpit.png}")
work=$(mktemp -d /tmp/plandor-picture-XXXXXX)
trap 'rm -rf "$work"' EXIT
STAND_IN_PICTURE=$work/full.png bash "$top/tests/shell/StandInHostEndToEnd.sh" "$build"
convert "$work/full.png" -strip "$output"
echo "wrote $output ($(identify -format '%w x %h' "$output")) from commit $(git -C "$top" rev-parse --short HEAD)"
