#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the game and the tests need, and only those missing; with --build,
# only those the build of what ships and its Debian package need (`make package`).
# Usage: install-deps.sh [--build]
set -euo pipefail

BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config make
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools
  libsdl2-dev libfluidsynth-dev libxcb1-dev libwayland-dev libice-dev
  fonts-liberation2
  dpkg-dev file gettext po4a
)

PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  timgm6mb-soundfont
  fonts-wqy-microhei fonts-symbola qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils libx11-dev libsm-dev imagemagick sox pulseaudio
  desktop-file-utils appstream lintian man-db
  clang libclang-rt-14-dev
  dbus-daemon at-spi2-core python3-pyatspi python3-dbus orca speech-dispatcher
  qt6-wayland sway weston grim wtype libwayland-bin python3 xwayland x11-xserver-utils
)

[ "${1:-}" = --build ] && PACKAGES=("${BUILD_PACKAGES[@]}")
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
