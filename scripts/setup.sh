#!/usr/bin/env bash
# Installs the Debian packages Glimmerdeep needs to build, run and test.
# Quick when everything is already there: apt is only asked when a package is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev libpixman-1-dev libfontconfig-dev libx11-dev libxinerama-dev
  fonts-liberation2 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev
  xvfb xdotool x11-utils imagemagick
  clang-format  # the house style, checked by the tests
  fonts-urw-base35  # scalable core fonts, so that Xvfb can draw message boxes
  xserver-xephyr xscreensaver xsecurelock dpkg-dev
  # MATE's screen saver in a private D-Bus session, its settings chosen with gsettings
  mate-screensaver dbus-daemon dbus-bin libglib2.0-bin dconf-gsettings-backend
  # The Wayland back-end, and a headless sway with its screenshot, key and idle tools for its tests
  libwayland-dev wayland-protocols libxkbcommon-dev
  sway grim wtype swayidle python3
  # The watcher: the session bus (sd-bus), X11's idle time, KDE's idle protocol's XML; GNOME's
  # compositor, headless, for its test
  libsystemd-dev libxss-dev plasma-wayland-protocols mutter
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
