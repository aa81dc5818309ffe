#!/usr/bin/env bash
# A new user's first use, before the aquarium has ever run: Pelmora1 /c on no settings file
# shows the first-run values; the user unticks "Sound On", types a message, presses Return
# (the dialog stays) and Alt+O; the aquarium's first run then keeps what the user chose.
#   first_use.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"

start_xvfb
# The suite runs Qt offscreen; this dialog goes to the X display.
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"
ini=$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini
stored() { sed -n "s/^$1=//p" "$ini"; }

"$program" /c 2>"$work/stderr" &
scene_pid=$!
window=''
for _ in $(seq 150); do
  window=$(xdotool search --name '^Glimmerdeep Control Box' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no settings window within 15 s"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
sleep 1

for pair in SetReg=2 Sound=1 Force16=0 Message='Message Goes Here' FontSize=20 TunePC=6 SoundOff=0; do
  [ "$(stored "${pair%%=*}")" = "${pair#*=}" ] || fail "a fresh dialog stored ${pair%%=*}='$(stored "${pair%%=*}")'"
done
import -window "$window" "$shots/setup-first-use.png"

# "Sound On", then the message box.
xdotool mousemove "$((X + 30))" "$((Y + 90))" click 1
xdotool mousemove "$((X + 150))" "$((Y + 285))" click 1
xdotool key ctrl+a
xdotool type --delay 20 "Hello from the reef"
xdotool key Return
sleep 1
alive || fail "Return in the message box closed the dialog"
[ "$(stored Sound)" = 0 ] || fail "Sound is '$(stored Sound)' after unticking Sound On"
[ "$(stored Message)" = "Hello from the reef" ] || fail "Message is '$(stored Message)' after typing"

xdotool key alt+o
for _ in $(seq 50); do alive || break; sleep 0.1; done
alive && fail "the dialog still runs 5 s after Alt+O"
wait "$scene_pid"
scene_pid=''

"$program" /s 2>"$work/stderr" &
scene_pid=$!
wait_for_scene_window || fail "no aquarium window"
sleep 2
end_scene_with_a_key
[ "$(stored Sound)" = 0 ] || fail "the aquarium's first run wrote Sound='$(stored Sound)'"
[ "$(stored Message)" = "Hello from the reef" ] || fail "the aquarium's first run wrote Message='$(stored Message)'"
echo "1 passed, 0 failed"
