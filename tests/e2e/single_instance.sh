#!/usr/bin/env bash
# Two copies of "/s" started at the same moment: exactly one shows the scene and the other
# ends at once with status 0, twenty times over.
#   single_instance.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config"

for round in $(seq 20); do
  "$program" /s 2>>"$work/stderr" &
  first=$!
  "$program" /s 2>>"$work/stderr" &
  second=$!
  helper_pids="$first $second"
  # One of the two gives way; a loaded machine may take a while to start either.
  for _ in $(seq 300); do kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$first" 2>/dev/null; then scene_pid=$first other=$second; else scene_pid=$second other=$first; fi
  kill -0 "$other" 2>/dev/null && fail "round $round: both copies still run after 30 s"
  status=0
  wait "$other" || status=$?
  [ "$status" -eq 0 ] || fail "round $round: the copy that gave way ended with status $status"
  if ! wait_for_scene_window; then
    alive && fail "round $round: the copy that kept running shows no window"
    status=0
    wait "$scene_pid" || status=$?
    scene_pid=''
    fail "round $round: the copy that kept running ended with status $status before it showed a window"
  fi
  helper_pids=''
  end_scene_with_a_key
done
echo "1 passed, 0 failed"
