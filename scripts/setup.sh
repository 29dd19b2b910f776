#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; skips what is there.
set -euo pipefail
packages=(cmake g++ ccache make qt6-base-dev qt6-qpa-plugins fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth xdotool imagemagick clang libclang-rt-14-dev libgeographiclib-dev
          python3 procps)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
