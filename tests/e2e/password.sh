#!/usr/bin/env bash
# The password mode as a user meets it: Pelmora1 /a under Xvfb at 1024 x 768 explains that the
# screen locker uses the login password, in a box that fits on the screen, and ends with status
# 0 on Return, Escape or its OK button. The box ends with its program when SIGTERM, SIGINT or
# SIGKILL ends the program.
#   password.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"

start_xvfb 1024x768
export XDG_CONFIG_HOME="$work/config"

geometry_of() { xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
  /Width/ { w = $2 } /Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'; }

# Sets $box to the message box once it is on the screen.
wait_for_box() {
  box=''
  for _ in $(seq 100); do
    box=$(xwininfo -root -children | awk '/ "Glimmerdeep": / { print $1; exit }')
    [ -n "$box" ] && return 0
    sleep 0.1
  done
  fail "no message box"
}
box_shown() { xwininfo -root -children | grep -q " $box "; }

for ending in Return Escape OK; do
  "$program" /a 2>"$work/stderr" &
  scene_pid=$!
  wait_for_box
  sleep 0.5  # drawn once mapped
  read -r x y width height <<<"$(geometry_of "$box")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1024 ] && [ $((y + height)) -le 768 ] ||
    fail "the box at $x,$y, $width x $height, does not fit on the screen"
  [ "$ending" = Return ] && import -window root "$shots/password.png"
  grep -q . "$work/stderr" && fail "something on standard error"

  if [ "$ending" = OK ]; then
    # The one button sits centred in the bottom row, its lower edge about 20 pixels above the box's.
    xdotool mousemove --window "$box" $((width / 2)) $((height - 40)) click 1
  else
    xdotool windowfocus --sync "$box" key "$ending"
  fi
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  alive && fail "the box is still there 5 s after $ending"
  status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "exit status $status after $ending"
  # The server lets the box go once it sees the connection closed.
  for _ in $(seq 50); do box_shown || break; sleep 0.1; done
done

for signal in TERM INT KILL; do
  # A program started in the background of a script ignores SIGINT unless told otherwise.
  env --default-signal=INT "$program" /a 2>"$work/stderr" &
  scene_pid=$!
  wait_for_box
  kill -"$signal" "$scene_pid"
  { wait "$scene_pid"; } 2>/dev/null || true
  scene_pid=''
  for _ in $(seq 50); do box_shown || break; sleep 0.1; done
  if box_shown; then
    xdotool windowkill "$box"
    fail "the box is still there 5 s after SIG$signal ended its program"
  fi
done
echo "1 passed, 0 failed"
