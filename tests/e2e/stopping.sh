#!/usr/bin/env bash
# Ending the aquarium whatever it is doing: with the settings lock held by another program the
# scene still shows, leaves the settings alone and ends with status 0 on a key; SIGTERM and
# SIGINT end a run within half a second.
#   stopping.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config"

# Another program holds the settings lock for as long as this script runs.
store="$XDG_CONFIG_HOME/glimmerdeep"
mkdir -p "$store"
( exec 9>"$store/Pelmora1.ini.lock"; flock 9; exec sleep 600 ) &
helper_pids=$!
for _ in $(seq 50); do flock -n "$store/Pelmora1.ini.lock" true || break; sleep 0.1; done
flock -n "$store/Pelmora1.ini.lock" true && fail "the lock could not be held"

"$program" /s 2>"$work/stderr" &
scene_pid=$!
wait_for_scene_window || fail "no scene while another program holds the settings lock"
end_scene_with_a_key
[ -e "$store/Pelmora1.ini" ] && fail "the settings were written while another program held the lock"
grep -q "another program holds" "$work/stderr" || fail "no word about the held lock"
[ "$(grep -c "another program holds" "$work/stderr")" -eq 1 ] || fail "the held lock was told more than once"

# A termination signal while the scene runs (the lock still held). A sanitizer build takes
# seconds to hand its memory back; the half-second bound is the plain build's.
bound=500
ldd "$program" | grep -q libasan && bound=5000
for signal in TERM INT; do
  "$program" /s 2>"$work/stderr" &
  scene_pid=$!
  wait_for_scene_window || fail "no scene before SIG$signal"
  sleep 1
  start=$(date +%s%N)
  kill -s "$signal" "$scene_pid"
  for _ in $(seq 1000); do alive || break; sleep 0.01; done
  took=$((($(date +%s%N) - start) / 1000000))
  alive && fail "the scene still runs ${took} ms after SIG$signal"
  status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "exit status $status after SIG$signal"
  [ "$took" -le "$bound" ] || fail "SIG$signal took ${took} ms to end the scene"
  echo "SIG$signal ended the scene in ${took} ms"
done
echo "1 passed, 0 failed"
