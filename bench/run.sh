#!/usr/bin/env bash
# Measures the running program (Pelmora1 /s) beside a bare SDL reference that composes the same
# layers every frame at 800 x 600 and presents them scaled (nearest) to the screen, under Xvfb
# at 1920 x 1080 and at 3840 x 2160 (depth 24), every layer on (calendar, message, bubbles),
# after the first-run notices. For each: the CPU of the program and of the X server over a fixed
# window after a settling delay (their own utime + stime in /proc/PID/stat), the peak memory
# (VmHWM just before stopping) and the time from start to the first frame seen on the screen;
# beside them the reference's frames a second and the time each waited for a CPU, which say how
# far a busy machine held them back.
# Each measure is run several times, program and reference in turn; the tables show medians.
# On Wayland the program alone is measured the same way under a headless sway (software
# rendering, one output) at 1920 x 1080: its CPU and the compositor's, and its peak memory.
# Then the cost of one drawn frame (800 x 600, offscreen driver).
# Build first (RelWithDebInfo for figures worth quoting): scripts/build.sh [BUILD_DIR].
#   bench/run.sh [BUILD_DIR]
# BENCH_RUNS (3), BENCH_SETTLE (5 s), BENCH_WINDOW (20 s), BENCH_SCREENS ("1920x1080 3840x2160")
# and BENCH_WAYLAND_SCREENS ("1920x1080"; empty: none, as where sway is not installed) change the
# defaults.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-3}
settle=${BENCH_SETTLE:-5}
window=${BENCH_WINDOW:-20}
screens=${BENCH_SCREENS:-1920x1080 3840x2160}
wayland_screens=${BENCH_WAYLAND_SCREENS-1920x1080}

fail() {
  echo "bench/run.sh: $*" >&2
  exit 1
}

build=$(realpath -m "${1:-build}")
for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed: run scripts/setup.sh"
done
for file in Pelmora1 bench/glimmer_reference bench/glimmer_bench bench/glimmer_first_frame_probe glimmerdeep/water.bmp; do
  [ -e "$build/$file" ] || fail "$build/$file is missing: build first (scripts/build.sh $build)"
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)

work=$(mktemp -d)
declare -A running  # every process this script started and has not yet seen end
cleanup() {
  local pid
  for pid in "${!running[@]}"; do stop "$pid"; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Starts a command in the background, as $started.
start() {
  "$@" &
  started=$!
  running[$started]=1
}

# Starts a process that is measured or times something (the X server, the program, the
# reference, the probe): at a raised priority when this script may give one, so that other work
# on a shared machine holds it back less.
start_raised() {
  start "${priority[@]}" "$@"
}

# Waits for a process of ours to end on its own; its status.
finish() {  # pid
  local status=0
  wait "$1" || status=$?
  unset "running[$1]"
  return "$status"
}

# Whether a process of ours still runs (an ended one stays a zombie until we wait for it).
alive() {  # pid
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# Asks a process of ours to end, and makes it end if it has not within three seconds.
stop() {  # pid
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 30); do
    alive "$1" || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  finish "$1" 2>/dev/null || true
}

# Sleeps so that a signal to this script is handled at once.
pause() {  # seconds
  start sleep "$1"
  finish "$started"
}

# Starts an X server of the given size on a free display (it picks the number itself).
start_xvfb() {  # WIDTHxHEIGHT
  start_raised Xvfb -displayfd 3 -screen 0 "${1}x24" -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1
  xvfb=$started
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(<"$work/display")"
      xdpyinfo >/dev/null 2>&1 && return
    fi
    alive "$xvfb" || break
    sleep 0.1
  done
  fail "Xvfb did not start at $1: $(tail -3 "$work/xvfb.log")"
}

stop_xvfb() {
  stop "$xvfb"
  rm -f "$work/display"
}

# Starts a headless sway (software rendering, no input devices) with one output of the given size
# and points WAYLAND_DISPLAY at it, with no X server in reach; as an ordinary user when this script
# is root, since sway refuses to run as root.
start_sway() {  # WIDTHxHEIGHT
  local run=$work/sway user=()
  mkdir -m 700 "$run"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown 65534:65534 "$run"
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  printf 'output HEADLESS-1 mode %s\nxwayland disable\n' "$1" >"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  start_raised "${user[@]}" env -i HOME="$run" PATH="$PATH" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1
  compositor=$started
  for _ in $(seq 100); do
    ls "$run"/wayland-? >/dev/null 2>&1 && break
    alive "$compositor" || break
    sleep 0.1
  done
  ls "$run"/wayland-? >/dev/null 2>&1 || fail "sway did not start at $1: $(tail -3 "$work/sway.log")"
  sway_env=(env -u DISPLAY XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY="$(basename "$(ls "$run"/wayland-? | head -1)")")
}

stop_sway() {
  stop "$compositor"
  rm -rf "$work/sway"
}

# One run of the program on Wayland: appends "program-cpu% compositor-cpu% peak-MB waiting%".
measure_on_wayland() {  # file
  start_raised "${sway_env[@]}" "$build/Pelmora1" /s >"$work/run.out" 2>"$work/run.err"
  local pid=$started
  sample_window "$pid" "$compositor" "the program on Wayland"
  stop "$pid"
  awk -v from="$sampled_from" -v to="$sampled_to" -v tick="$(getconf CLK_TCK)" -v program="$program_ticks" \
    -v server="$server_ticks" -v peak="$peak_kb" -v waited="$waited_ns" 'BEGIN {
      seconds = (to - from) * tick
      printf "%.1f %.1f %.1f %.1f\n", 100 * program / seconds, 100 * server / seconds, peak / 1024, waited / 1e7 / (to - from)
    }' | tee -a "$1" | awk '{ printf "    CPU %5.1f%% + compositor %5.1f%%   peak %6.1f MB   waiting %4.1f%%\n", $1, $2, $3, $4 }'
}

# The program on Wayland at one size, then its row.
measure_wayland_screen() {  # WIDTHxHEIGHT
  local size=$1
  echo "== ${size/x/ x } (headless sway, pixman renderer), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  start_sway "$size"
  [ -s "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini" ] || prepare_settings "${sway_env[@]}"
  local run
  for run in $(seq "$runs"); do
    echo "  run $run, program:"
    measure_on_wayland "$work/wayland-$size"
  done
  stop_sway
  local program spread
  read -ra program <<<"$(medians "$work/wayland-$size")"
  read -ra spread <<<"$(spreads "$work/wayland-$size")"
  awk -v size="$size" -v runs="$runs" -v window="$window" -v pc="${program[0]}" -v px="${program[1]}" \
    -v sc="${spread[0]}" -v sx="${spread[1]}" -v sm="${spread[2]}" \
    -v pm="${program[2]}" -v pw="${program[3]}" 'BEGIN {
      row = "%-28s %10s\n"
      printf "\n%s on Wayland, median of %d runs, CPU over %d s (%% of one core):\n", size, runs, window
      printf row, "CPU of the program", sprintf("%.1f%%", pc)
      printf row, "CPU of the compositor", sprintf("%.1f%%", px)
      printf row, "program + compositor", sprintf("%.1f%%", pc + px)
      printf row, "peak memory (VmHWM)", sprintf("%.1f MB", pm)
      printf row, "waiting for a CPU", sprintf("%.1f%%", pw)
      printf "the program'"'"'s runs from lowest to highest: CPU %s%%, compositor %s%%, peak %s MB\n\n", sc, sx, sm
    }'
}

# Nanoseconds a process has spent ready to run while waiting for a CPU.
run_queue_wait() {  # pid
  local stat
  read -ra stat <"/proc/$1/schedstat"
  echo "${stat[1]}"
}

# CPU time of a process and all its threads, in clock ticks.
cpu_ticks() {  # pid
  local stat fields
  stat=$(<"/proc/$1/stat")
  read -ra fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}

# The program's settings, as it writes them on its first run, then every layer on, every fish
# back in the water a second after it leaves (the reference draws them all), the first-run
# notices already seen and the sound off (the reference has none). Arguments go before the
# program (the environment of a Wayland run).
prepare_settings() {  # [env ...]
  local ini=$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini
  start "$@" "$build/Pelmora1" /s >"$work/first-run.log" 2>&1
  local pid=$started
  for _ in $(seq 100); do
    grep -qs '^SetReg=2' "$ini" && break
    sleep 0.1
  done
  stop "$pid"
  grep -qs '^SetReg=2' "$ini" || fail "the program wrote no first-run settings: $(tail -3 "$work/first-run.log")"
  local setting
  for setting in Calendar=1 ShowMsg=1 Bubbles=1 FishFrq{1..9}=1 Sound=0 TuneSS=True RunMon=True; do
    sed -i "s/^${setting%%=*}=.*/$setting/" "$ini"
    grep -q "^$setting\$" "$ini" || fail "no ${setting%%=*} in $ini"
  done
}

# Samples a running process and its display server over the measuring window, after the settling
# delay: sets sampled_from and sampled_to (the window's ends), program_ticks and server_ticks (their
# CPU time in it), waited_ns (the process's wait for a CPU in it) and peak_kb (its VmHWM at the end).
sample_window() {  # pid, server pid, what the process is
  pause "$settle"
  local program0 server0 waited0
  sampled_from=$EPOCHREALTIME program0=$(cpu_ticks "$1") server0=$(cpu_ticks "$2") waited0=$(run_queue_wait "$1")
  pause "$window"
  alive "$1" || fail "$3 ended before it was measured: $(tail -3 "$work/run.err")"
  sampled_to=$EPOCHREALTIME
  program_ticks=$(($(cpu_ticks "$1") - program0)) server_ticks=$(($(cpu_ticks "$2") - server0))
  waited_ns=$(($(run_queue_wait "$1") - waited0))
  peak_kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$1/status")
}

# One run of a command: appends "first-frame-ms program-cpu% x-server-cpu% peak-MB frames/s
# waiting%" to a file. The frames a second are the reference's own count (it says how many it
# showed), "-" for the program; waiting is the time its main thread was ready to run but had no CPU
# (/proc/PID/schedstat), in % of the window: high when other work crowds the machine.
measure() {  # file, command...
  local file=$1
  shift
  start_raised "$build/bench/glimmer_first_frame_probe" 30 >"$work/probe.out" 2>"$work/probe.err"
  local probe=$started
  for _ in $(seq 100); do
    grep -qs ready "$work/probe.out" && break
    sleep 0.05
  done
  grep -qs ready "$work/probe.out" || fail "the screen did not turn black: $(<"$work/probe.err")"

  local start=$EPOCHREALTIME
  start_raised "$@" >"$work/run.out" 2>"$work/run.err"
  local pid=$started
  finish "$probe" || fail "${1##*/} showed nothing: $(<"$work/probe.err") $(tail -3 "$work/run.err")"
  local shown
  shown=$(tail -1 "$work/probe.out")

  sample_window "$pid" "$xvfb" "${1##*/}"
  local stopped=$EPOCHREALTIME
  stop "$pid"
  local frames
  frames=$(sed -n 's/.* frames \([0-9]*\)$/\1/p' "$work/run.out")

  awk -v start="$start" -v shown="$shown" -v from="$sampled_from" -v to="$sampled_to" -v tick="$(getconf CLK_TCK)" \
    -v program="$program_ticks" -v server="$server_ticks" -v peak="$peak_kb" \
    -v stopped="$stopped" -v frames="${frames:--}" -v waited="$waited_ns" 'BEGIN {
      seconds = (to - from) * tick
      printf "%.0f %.1f %.1f %.1f %s %.1f\n", 1000 * (shown - start), 100 * program / seconds, 100 * server / seconds,
        peak / 1024, frames == "-" ? "-" : sprintf("%.1f", frames / (stopped - shown)), waited / 1e7 / (to - from)
    }' | tee -a "$file" | awk '{ printf "    first frame %4d ms   CPU %5.1f%% + X server %5.1f%%   peak %6.1f MB   waiting %4.1f%%%s\n",
                                       $1, $2, $3, $4, $6, $5 == "-" ? "" : "   " $5 " frames a second" }'
}

# The medians of the runs in a file, in the same columns.
medians() {  # file
  local column
  for column in 1 2 3 4 5 6; do
    sort -n -k"$column,$column" "$1" | awk -v c="$column" '{ v[NR] = $c } END {
      printf "%s ", v[1] == "-" || NR % 2 ? v[int((NR + 1) / 2)] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
  done
  echo
}

# The lowest and highest of the runs in a file, column by column ("-" where not counted), as
# "low-high" words: the spread beside each median.
spreads() {  # file
  local column
  for column in 1 2 3 4 5 6; do
    sort -n -k"$column,$column" "$1" | awk -v c="$column" '{ v[NR] = $c } END { printf "%s-%s ", v[1], v[NR] }'
  done
  echo
}

# One screen size: the two side by side, then their table with the targets.
measure_screen() {  # WIDTHxHEIGHT
  local size=$1
  echo "== ${size/x/ x } (Xvfb, depth 24), load average $(cut -d' ' -f1-3 /proc/loadavg)"
  start_xvfb "$size"
  [ -s "$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini" ] || prepare_settings
  local run
  for run in $(seq "$runs"); do
    echo "  run $run, program:"
    measure "$work/program-$size" "$build/Pelmora1" /s
    echo "  run $run, reference:"
    measure "$work/reference-$size" "$build/bench/glimmer_reference" "$GLIMMERDEEP_HOME/" 86400 nearest
  done
  stop_xvfb

  local program reference spread
  read -ra program <<<"$(medians "$work/program-$size")"
  read -ra reference <<<"$(medians "$work/reference-$size")"
  read -ra spread <<<"$(spreads "$work/program-$size")"
  awk -v size="$size" -v runs="$runs" -v window="$window" -v sf="${spread[0]}" -v sc="${spread[1]}" \
    -v sx="${spread[2]}" -v sm="${spread[3]}" \
    -v pf="${program[0]}" -v pc="${program[1]}" -v px="${program[2]}" -v pm="${program[3]}" \
    -v rf="${reference[0]}" -v rc="${reference[1]}" -v rx="${reference[2]}" -v rm="${reference[3]}" \
    -v rr="${reference[4]}" -v pw="${program[5]}" -v rw="${reference[5]}" 'BEGIN {
      four_k = size == "3840x2160"
      total = pc + px
      reference_total = rc + rx
      row = "%-28s %10s %10s   %-36s %s\n"
      printf "\n%s, median of %d runs, CPU over %d s (%% of one core):\n", size, runs, window
      printf row, "", "program", "reference", "target", ""
      printf row, "CPU of the program", sprintf("%.1f%%", pc), sprintf("%.1f%%", rc), "", ""
      printf row, "CPU of the X server", sprintf("%.1f%%", px), sprintf("%.1f%%", rx), "", ""
      if (four_k)
        printf row, "program + X server", sprintf("%.1f%%", total), sprintf("%.1f%%", reference_total),
          "under 20%", total < 20 ? "met" : "MISSED"
      else
        printf row, "program + X server", sprintf("%.1f%%", total), sprintf("%.1f%%", reference_total),
          sprintf("at most half the reference (%.1f%%)", reference_total / 2), total <= reference_total / 2 ? "met" : "MISSED"
      printf row, "  to the reference", sprintf("%.2fx", total / reference_total), "", "", ""
      printf row, "peak memory (VmHWM)", sprintf("%.1f MB", pm), sprintf("%.1f MB", rm),
        four_k ? "under 160 MB" : "under 60 MB", pm < (four_k ? 160 : 60) ? "met" : "MISSED"
      printf row, "start to the first frame", sprintf("%d ms", pf), sprintf("%d ms", rf),
        four_k ? "under 0.5 s" : "under 0.25 s", pf < (four_k ? 500 : 250) ? "met" : "MISSED"
      printf row, "frames a second", "(uncounted)", rr == "-" ? "-" : sprintf("%.0f", rr), "60 when the machine keeps up", ""
      printf row, "waiting for a CPU", sprintf("%.1f%%", pw), sprintf("%.1f%%", rw), "near 0 on a quiet machine", ""
      printf "the program'"'"'s runs from lowest to highest: CPU %s%%, X server %s%%, peak %s MB, first frame %s ms\n\n",
        sc, sx, sm, sf
    }'
}

echo "Build: $build (${build_type:-unknown build type}); $(nproc) cores; load average at the start $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$(nice -n -10 nice 2>/dev/null)" -lt "$(nice)" ]; then
  priority=(nice -n -10)
  echo "  the X server, the program, the reference and the probe run at nice -10"
else
  priority=()
  echo "  (at normal priority: on a busy machine their share of the CPU may be capped by other work)"
fi
[ "$build_type" = Debug ] && echo "  (a Debug build: the figures say little about a release)"

mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime GLIMMERDEEP_HOME=$build/glimmerdeep
for size in $screens; do measure_screen "$size"; done
if [ -n "$wayland_screens" ]; then
  command -v sway >/dev/null || fail "sway is not installed: run scripts/setup.sh, or set BENCH_WAYLAND_SCREENS="
  for size in $wayland_screens; do measure_wayland_screen "$size"; done
fi

echo "== One drawn frame, every layer on (800 x 600, offscreen driver, median of 5)"
SDL_VIDEODRIVER=offscreen "$build/bench/glimmer_bench" --benchmark_filter='Frame$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | grep -E 'median|Benchmark|---'
