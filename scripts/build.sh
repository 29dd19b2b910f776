#!/usr/bin/env bash
# scripts/build.sh <build-folder> [cmake options...]: configures (once) and builds, by default the
# Release configuration (a later -DCMAKE_BUILD_TYPE=... among the options chooses another).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
source "$top/scripts/ccache-env.sh"
jobs=$(nproc)
mkdir -p "$(dirname "$dir")"
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$jobs"
