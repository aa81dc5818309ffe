#!/usr/bin/env bash
# Pelmora1 /s on Wayland without the layer shell's overlays, on a machine without a GPU, under a
# headless sway with two outputs of different sizes: as the full-screen windows it opens where
# the compositor has no layer shell (GNOME; GLIMMERDEEP_WAYLAND=toplevel asks for them anywhere),
# and left to SDL's own Wayland driver (GLIMMERDEEP_WAYLAND=sdl), whose framebuffer then needs
# its software OpenGL and whose outputs come from SDL, not from Xinerama. Either way both outputs
# show the aquarium, and a key ends it with status 0.
#   wayland_windows.sh <path of Pelmora1> <installation folder>
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/wayland.sh"
require_tools sway swaymsg grim wtype
start_sway
second=$(add_output 1280x720)

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=wayland
for windows in toplevel sdl; do
  GLIMMERDEEP_WAYLAND=$windows "$program" /s 2>"$work/stderr" &
  scene_pid=$!
  wait_for_picture HEADLESS-1 "wayland-$windows-first"
  wait_for_picture "$second" "wayland-$windows-second"
  scene_ends_after "a key" press_key x
done
echo "1 passed, 0 failed"
