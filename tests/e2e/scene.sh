#!/usr/bin/env bash
# The aquarium as a user meets it: Pelmora1 /s on an empty settings store under Xvfb draws
# the scene, writes the first-run values, keeps running on S and Q, and ends with status 0
# on any other key. Without a display it says why on standard error and fails.
#   scene.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"

# With no display at all.
if env -u DISPLAY XDG_CONFIG_HOME="$work/no-display" "$program" /s 2>"$work/no-display.err"; then
  fail "ran without a display"
fi
[ -s "$work/no-display.err" ] || fail "no word on standard error without a display"

start_xvfb

export XDG_CONFIG_HOME="$work/config"
"$program" /s 2>"$work/stderr" &
scene_pid=$!

# Takes a screenshot once the screen shows a picture; a loaded machine may take a while.
screenshot() {
  local spread=0
  for _ in $(seq 20); do
    import -window root "$shots/$1.png"
    spread=$(identify -format '%[fx:standard_deviation]' "$shots/$1.png")
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && return 0
    sleep 1
  done
  fail "$1: the screen is nearly uniform (deviation $spread)"
}

sleep 4
alive || fail "the scene ended by itself"
screenshot scene-start

grep -q '^SetReg=2' "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini" || fail "the first-run values were not written"

# The sound keys, in both cases, leave the scene running.
xdotool key s S q Q
sleep 1
alive || fail "a sound key ended the scene"

# Later in the run more fish are in the water.
sleep 25
screenshot scene-30s

end_scene_with_a_key
echo "1 passed, 0 failed"
