#!/usr/bin/env bash
# Measures the scene against the bare SDL reference and prints the figures side by side:
# one drawn frame (800 x 600, offscreen driver), the start to the first frame and the CPU
# and peak memory of 10 s of running at first-run settings (60 frames a second), both under
# Xvfb at 1920 x 1080. Build first: scripts/build.sh [BUILD_DIR].
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
export GLIMMERDEEP_HOME=$build/glimmerdeep
seconds=10
work=$(mktemp -d)
xvfb_pid=''
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

echo "== One drawn frame, every layer on (offscreen driver)"
SDL_VIDEODRIVER=offscreen "$build/bench/glimmer_bench" --benchmark_filter='Frame$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | grep -E 'median|Benchmark|---'

display=95
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

echo "== Start to the first frame (Xvfb 1920 x 1080, in one process)"
"$build/bench/glimmer_bench" --benchmark_filter='FirstFrame' | grep -E 'FirstFrame|Benchmark|---'

# CPU seconds per second of wall time and peak resident memory of one run.
measure() {  # name, command...
  local name=$1
  shift
  /usr/bin/time -o "$work/$name.time" -f '%e %U %S %M' "$@" >"$work/$name.out" 2>"$work/$name.err"
  read -r wall user system kilobytes <"$work/$name.time"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$system" -v k="$kilobytes" \
    'BEGIN { printf "%-10s CPU %5.1f%% of a core   peak memory %5.1f MB   (%.1f s)\n", n, 100 * (u + s) / w, k / 1024, w }'
}

echo "== Running ${seconds} s at first-run settings (Xvfb 1920 x 1080, 60 frames a second)"
run_scene() {
  XDG_CONFIG_HOME="$work/config" "$build/Pelmora1" /s &
  local pid=$!
  sleep "$seconds"
  xdotool key x
  wait "$pid"
}
export -f run_scene
export build work seconds
measure scene bash -c run_scene
measure reference "$build/bench/glimmer_reference" "$GLIMMERDEEP_HOME/" "$seconds" linear
sed 's/^/           /' "$work/reference.out"
