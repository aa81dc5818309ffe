#!/usr/bin/env bash
# Measures the settings dialog under Xvfb (1024 x 768): the time from starting its process to
# its first paint (median of 7 runs, on a store holding the first-run values), and the peak
# memory of "Pelmora1 /c" while all three pages are shown in turn, closed with Alt+O.
# Build first: scripts/build.sh [BUILD_DIR].
#   bench/dialog.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
export GLIMMERDEEP_HOME=$build/glimmerdeep
work=$(mktemp -d)
xvfb_pid=''
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

display=95
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A store with the first-run values, as a user's would be after the first run.
export XDG_CONFIG_HOME=$work/config
"$build/Pelmora1" /s >/dev/null 2>&1 &
scene=$!
sleep 3
xdotool key x
wait "$scene" || true
grep -q '^SetReg=2' "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini"

first_paint() {  # name, arguments...
  local name=$1 start painted
  shift
  local times=()
  for _ in $(seq 7); do
    start=$(date +%s%N)
    painted=$("$build/bench/glimmer_dialog_bench" "$@" 2>/dev/null)
    times+=($(((painted - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk -v n="$name" '{ v[NR] = $1 } END { printf "%-10s median %d ms (min %d, max %d)\n", n, v[int((NR + 1) / 2)], v[1], v[NR] }'
}

echo "== Start to the first paint, beside an empty Qt window of the same size"
first_paint dialog "$XDG_CONFIG_HOME/glimmerdeep" "$GLIMMERDEEP_HOME/"
first_paint bare bare

echo "== Peak memory of Pelmora1 /c, every page shown"
/usr/bin/time -o "$work/time" -f '%M' "$build/Pelmora1" /c 2>/dev/null &
dialog=$!
for _ in $(seq 100); do
  window=$(xdotool search --name '^Glimmerdeep Control Box' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")" >/dev/null
for x in $((WIDTH / 2)) $((WIDTH - 100)) 100; do
  xdotool mousemove $((X + x)) $((Y + 20)) click 1
  sleep 0.5
done
xdotool key alt+o
wait "$dialog" || true
awk '{ printf "peak %.1f MB\n", $1 / 1024 }' "$work/time"
