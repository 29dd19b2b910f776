#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and the de_DE.UTF-8
# locale the tests of German number formats run under; skips what is there.
set -euo pipefail
packages=(cmake g++ ccache make qt6-base-dev qt6-qpa-plugins fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth xdotool imagemagick clang libclang-rt-14-dev libgeographiclib-dev
          python3 procps locales clang-tidy)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
if ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
