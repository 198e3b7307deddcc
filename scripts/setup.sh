#!/usr/bin/env bash
# Installs, from Debian's packages, everything the three programs and their
# tests need. Safe to run again: it only calls apt when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 xvfb xauth x11-utils poppler-utils
  # the packages, the disc image and their checks
  dpkg-dev file xorriso debootstrap desktop-file-utils appstream imagemagick
  # a compiler cache, so a rebuild on the same machine is cheap
  ccache
  # the answer history and its charts
  libqt6sql6-sqlite qt6-charts-dev
  # Qt Charts' CMake package needs Qt OpenGL's, which Debian ships apart
  libqt6opengl6-dev
  # the accessibility bus and a client that reads it like a screen reader
  at-spi2-core dbus-x11 python3-pyatspi
  # the screen-reader tests start their own session bus
  dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
