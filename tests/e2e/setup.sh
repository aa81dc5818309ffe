#!/usr/bin/env bash
# The settings dialog as a user meets it: Pelmora1 /c under Xvfb opens it in its own place;
# clicks and keys sent with xdotool change the store at once; Alt+O closes it and ends the
# program with status 0. A screenshot of each page goes beside the scene's.
#   setup.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"

start_xvfb
# The suite runs Qt offscreen; this dialog goes to the X display.
export QT_QPA_PLATFORM=xcb

export XDG_CONFIG_HOME="$work/config"
ini=$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini
mkdir -p "$(dirname "$ini")"
printf '[Settings]\nSound=1\nSoundOff=0\nTunePC=6\nSetReg=2\n' >"$ini"

"$program" /c 2>"$work/stderr" &
scene_pid=$!

window=''
for _ in $(seq 150); do
  window=$(xdotool search --name '^Glimmerdeep Control Box' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no settings window within 15 s"
[ "$(xdotool getwindowpid "$window" 2>/dev/null || echo "$scene_pid")" = "$scene_pid" ] ||
  fail "the window belongs to another process than Pelmora1 /c"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
sleep 1

stored() { sed -n "s/^$1=//p" "$ini"; }
expect() {  # key, text, what
  for _ in $(seq 30); do [ "$(stored "$1")" = "$2" ] && return 0; sleep 0.1; done
  fail "$3: $1 is '$(stored "$1")', not '$2'"
}
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; }

import -window "$window" "$shots/setup-settings.png"

# A click on "Sound On", then two Tabs to the minutes box and Down to pick the next item.
click 30 90
expect Sound 0 "a click on Sound On"
xdotool key Tab Tab Down
expect SoundOff 1 "Down in the sound-off box"

# The page "Tune the Screensaver": a click on the tune bar's right arrow, then End.
click $((WIDTH / 2)) 20
sleep 0.5
import -window "$window" "$shots/setup-tune.png"
click 500 141
expect TunePC 7 "a click on the tune bar's right arrow"
xdotool key End
expect TunePC 40 "End on the tune bar"

click $((WIDTH - 100)) 20
sleep 0.5
import -window "$window" "$shots/setup-fish.png"

xdotool key alt+o
for _ in $(seq 50); do alive || break; sleep 0.1; done
alive && fail "the dialog still runs 5 s after Alt+O"
status=0
wait "$scene_pid" || status=$?
scene_pid=''
[ "$status" -eq 0 ] || fail "exit status $status after Alt+O"
[ "$(stored SetReg)" = 2 ] || fail "the dialog changed SetReg"

# A display that cannot be reached: one line with the reason and status 1, not Qt's abort.
status=0
DISPLAY=:65000 "$program" /c 2>"$work/unreachable" || status=$?
[ "$status" -eq 1 ] || fail "status $status with an unreachable display"
grep -q '^Setup: the settings dialog cannot open on display ":65000"' "$work/unreachable" ||
  fail "no clear reason with an unreachable display: $(cat "$work/unreachable")"
[ "$(wc -l <"$work/unreachable")" -eq 1 ] || fail "more than one line with an unreachable display: $(cat "$work/unreachable")"
echo "1 passed, 0 failed"
