#!/usr/bin/env bash
# Two monitors side by side (Xephyr with two Xinerama heads, inside Xvfb): Pelmora1 /s shows the
# aquarium on each, the same scene, with one sound.
#   monitors.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/hosts.sh"
start_xvfb

start_two_monitors

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
"$program" /s 2>"$work/stderr" &
scene_pid=$!

# Each head shows a picture, and the same one: the two halves of the screen differ little.
both_monitors_show_the_aquarium two-monitors
convert "$work/screen.png" -crop 640x480+0+0 +repage "$work/left.png"
convert "$work/screen.png" -crop 640x480+640+0 +repage "$work/right.png"
difference=$(compare -metric RMSE "$work/left.png" "$work/right.png" null: 2>&1 | sed "s/.*(\(.*\))/\1/" || true)
awk -v d="$difference" 'BEGIN { exit !(d < 0.1) }' || fail "the monitors show different pictures (RMSE $difference)"

# One process, one sound.
[ "$(pgrep -c -f "^$program /s" || true)" -eq 1 ] || fail "not one process"
one_sound_plays

end_scene_with_a_key
echo "1 passed, 0 failed"
