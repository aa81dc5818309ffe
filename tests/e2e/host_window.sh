#!/usr/bin/env bash
# The aquarium in a screen-saver host's window: Pelmora1 --window-id into a window made by the
# test draws the scene at the window's size and follows a resize, selects no input on the
# window, writes no settings, ends at once on SIGTERM and by itself when the window goes away.
# Two savers at once play one sound. A window id that names no window is refused.
#   host_window.sh <path of Pelmora1> <installation folder>   (HOST_WINDOW: the test window tool)
set -euo pipefail
: "${HOST_WINDOW:?the test window tool}"

source "$(dirname "$0")/lib/session.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk

# The test window, driven through a co-process: open_host WIDTH HEIGHT sets $host_id.
open_host() {
  coproc HOST { "$HOST_WINDOW" "$1" "$2"; }
  read -r -t 10 host_id <&"${HOST[0]}" || fail "the test window did not open"
}
ask_host() { echo "$*" >&"${HOST[1]}"; read -r -t 10 answer <&"${HOST[0]}" || fail "the test window did not answer '$*'"; }

# The drawn part of the window, what is not black around it: the scene fills the window, the
# scenery beside the stage where the window's shape differs from 4:3.
drawn_size() {
  import -window "$host_id" "$work/window.png" 2>/dev/null
  convert "$work/window.png" -bordercolor black -border 1 -fuzz 3% -trim -format '%wx%h' info: 2>/dev/null
}
# Waits until the drawn part is WIDTH x HEIGHT, give or take a pixel of rounding.
wait_for_drawn_size() {
  local size=''
  for _ in $(seq 30); do
    size=$(drawn_size || true)
    awk -v s="$size" -v w="$1" -v h="$2" 'BEGIN { split(s, d, "x"); dw = d[1] - w; dh = d[2] - h
      exit !(dw * dw <= 4 && dh * dh <= 4) }' && return 0
    alive || fail "the saver ended by itself"
    sleep 0.5
  done
  fail "drawn size $size, expected $1x$2"
}

open_host 640 400
SDL_DISKAUDIOFILE="$work/first.raw" "$program" --window-id "$host_id" 2>"$work/stderr" &
scene_pid=$!
# 800 x 600 scaled to fit 640 x 400 is 533 x 400, with 53 columns of scenery on either side.
wait_for_drawn_size 640 400
convert "$work/window.png" -format '%[fx:standard_deviation]' info: |
  awk '{ exit !($1 > 0.05) }' || fail "the window shows no picture"
cp "$work/window.png" "$shots/host-window.png" 2>/dev/null || true

ask_host masks
[ "$answer" = "0x0" ] || fail "the saver selected events $answer on the host's window"

ask_host size 900 500
wait_for_drawn_size 900 500

# A second saver in another window, as a host does for a second monitor: one sound between them.
coproc SECOND { "$HOST_WINDOW" 320 240; }
read -r -t 10 second_id <&"${SECOND[0]}" || fail "the second test window did not open"
SDL_DISKAUDIOFILE="$work/second.raw" "$program" -window-id "$((second_id))" 2>"$work/second.err" &
second_pid=$!
sleep 3
kill -0 "$second_pid" 2>/dev/null || fail "the second saver ended by itself"
[ -s "$work/first.raw" ] || fail "the first saver plays no sound"
[ -e "$work/second.raw" ] && fail "the second saver plays a sound too"

# SIGTERM ends a saver at once.
started=$(date +%s%N)
kill -TERM "$scene_pid"
status=0
wait "$scene_pid" || status=$?
scene_pid=''
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
[ "$elapsed_ms" -lt 2000 ] || fail "SIGTERM took $elapsed_ms ms"
echo "SIGTERM ended the saver in $elapsed_ms ms"

# The window going away ends the other.
echo destroy >&"${SECOND[1]}"
for _ in $(seq 50); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second_pid" 2>/dev/null && { kill "$second_pid"; fail "the saver outlived its window"; }
status=0
wait "$second_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status when the window went away"

# Neither saver wrote the settings (the notices are still showing).
[ -e "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini" ] && fail "a saver wrote the settings: $(cat "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini")"

# A number that names no window is refused at once.
status=0
timeout 10 "$program" --window-id 0x7ffffff0 2>"$work/refused.err" || status=$?
[ "$status" -eq 2 ] || fail "exit status $status for a window id that names no window"
grep -q 'names no window' "$work/refused.err" || fail "no clear message: $(cat "$work/refused.err")"

echo "1 passed, 0 failed"
