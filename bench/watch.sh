#!/usr/bin/env bash
# Measures the watcher (Pelmora1 --watch, with the first-run ten idle minutes) while it waits, on
# a bare X11 session (Xvfb and a session bus of its own, where it polls the X server's idle time
# and offers org.freedesktop.ScreenSaver) and, where sway is installed, on a headless sway (the
# idle protocol): its CPU over a minute (utime + stime in /proc/PID/stat, in % of one core) and
# its peak memory (VmHWM).
# Build first: scripts/build.sh [BUILD_DIR].
#   bench/watch.sh [BUILD_DIR]      (BENCH_WINDOW: the seconds measured, 60)
set -euo pipefail
export LC_ALL=C
if [ -z "${GLIMMERDEEP_PRIVATE_BUS:-}" ]; then GLIMMERDEEP_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"; fi
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
window=${BENCH_WINDOW:-60}
export GLIMMERDEEP_HOME=$build/glimmerdeep
work=$(mktemp -d)
pids=''
# (tests/e2e/lib/wayland.sh calls it too, after ending its sway.)
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Prints the watcher's CPU and peak memory over the window; WHERE names the session.
measure() {
  local where=$1 watcher ticks before after
  "$build/Pelmora1" --watch 2>"$work/stderr" &
  watcher=$!
  pids="$pids $watcher"
  sleep 2
  ticks=$(getconf CLK_TCK)
  before=$(awk '{ print $14 + $15 }' "/proc/$watcher/stat")
  sleep "$window"
  after=$(awk '{ print $14 + $15 }' "/proc/$watcher/stat")
  awk -v w="$where" -v d=$((after - before)) -v t="$ticks" -v s="$window" \
    -v hwm="$(awk '/^VmHWM/ { print $2 }' "/proc/$watcher/status")" \
    'BEGIN { printf "| %s | %.3f %% | %.1f MB |\n", w, 100 * d / t / s, hwm / 1024 }'
  kill "$watcher"
  wait "$watcher" || true
}

echo "| session | CPU over ${window} s | peak memory |"
echo "|---|---|---|"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")" measure "X11 (Xvfb)"

if command -v sway >/dev/null; then
  fail() { echo "$*" >&2; exit 1; }
  source tests/e2e/lib/wayland.sh
  start_sway
  measure "sway (headless)"
fi
