#!/usr/bin/env bash
# Set-up, build, then start Plandor in the folder that holds the default Plandor.ini.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build/release -DPLANDOR_WERROR=ON
program=$top/build/release/app/Plandor
if [ ! -x "$program" ]; then
  echo "Plandor is not built yet: the application shell does not exist in this tree."
  exit 0
fi
cd "$top/assets"
exec "$program" "$@"
