#!/usr/bin/env bash
# Set-up, build, then start Plandor in the folder that holds the default Plandor.ini.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
program=$top/build/release/bin/Plandor
if [ ! -x "$program" ]; then
  echo "Plandor is not built yet: the application shell does not exist in this tree."
  exit 0
fi
# The build copies assets/ beside the generated bitmaps; Plandor opens Plandor.ini in its current folder.
cd "$top/build/release/assets"
exec "$program" "$@"
