#!/usr/bin/env bash
# Pelmora1 /s left to SDL's own Wayland driver (GLIMMERDEEP_WAYLAND=sdl), on a machine without a
# GPU, under a headless sway with two outputs of different sizes: SDL's framebuffer needs its
# software OpenGL there, and the outputs come from SDL, not from Xinerama; both show the
# aquarium, and a key ends it with status 0.
#   wayland_sdl.sh <path of Pelmora1> <installation folder>
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/wayland.sh"
require_tools sway swaymsg grim wtype
start_sway
second=$(add_output 1280x720)

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy GLIMMERDEEP_WAYLAND=sdl SDL_VIDEODRIVER=wayland
"$program" /s 2>"$work/stderr" &
scene_pid=$!

wait_for_picture HEADLESS-1 wayland-sdl-first
wait_for_picture "$second" wayland-sdl-second

scene_ends_after "a key" press_key x
echo "1 passed, 0 failed"
