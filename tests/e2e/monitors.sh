#!/usr/bin/env bash
# Two monitors side by side (Xephyr with two Xinerama heads, inside Xvfb): Pelmora1 /s shows the
# aquarium on each, the same scene, with one sound.
#   monitors.sh <path of Pelmora1> <installation folder>
set -euo pipefail
program=$1
export GLIMMERDEEP_HOME=$2
shots=$(dirname "$program")/e2e-screenshots
mkdir -p "$shots"

source "$(dirname "$0")/lib/session.sh"
start_xvfb

# The nested server with two heads of 640 x 480 side by side, on the next free display.
nested=$((${DISPLAY#:} + 1))
while [ -e "/tmp/.X$nested-lock" ] || [ -e "/tmp/.X11-unix/X$nested" ]; do nested=$((nested + 1)); done
Xephyr ":$nested" -screen 640x480 -screen 640x480 +xinerama -nolisten tcp >"$work/xephyr.log" 2>&1 &
xephyr_pid=$!
trap 'kill "$xephyr_pid" 2>/dev/null; cleanup' EXIT
export DISPLAY=":$nested"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -ext XINERAMA 2>/dev/null | grep -q 'head #1: 640x480 @ 640,0' || fail "Xephyr has not two heads"

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
"$program" /s 2>"$work/stderr" &
scene_pid=$!

# Each head shows a picture, and the same one: the two halves of the screen differ little.
half() { convert "$work/screen.png" -crop "640x480+$1+0" +repage "$work/half$1.png"; }
for _ in $(seq 30); do
  sleep 1
  alive || fail "the scene ended by itself"
  import -window root "$work/screen.png"
  half 0
  half 640
  left=$(identify -format '%[fx:standard_deviation]' "$work/half0.png")
  right=$(identify -format '%[fx:standard_deviation]' "$work/half640.png")
  awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 0.05 && r > 0.05) }' && break
done
cp "$work/screen.png" "$shots/two-monitors.png"
awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 0.05 && r > 0.05) }' ||
  fail "a monitor shows no picture (deviations $left and $right)"
difference=$(compare -metric RMSE "$work/half0.png" "$work/half640.png" null: 2>&1 | sed "s/.*(\(.*\))/\1/" || true)
awk -v d="$difference" 'BEGIN { exit !(d < 0.1) }' || fail "the monitors show different pictures (RMSE $difference)"

# One process, one sound.
[ "$(pgrep -c -f "^$program /s" || true)" -eq 1 ] || fail "not one process"
[ -s "$work/sound.raw" ] || fail "no sound"

end_scene_with_a_key
echo "1 passed, 0 failed"
