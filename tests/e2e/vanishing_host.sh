#!/usr/bin/env bash
# A host's window destroyed while the saver starts in it, as a user who moves the mouse the
# moment the screen saver starts does: "--window-id" and "/p" end by themselves, with at most
# one line on standard error that says why (never an Xlib error, never the colour-depth message)
# and status 0, or 2 when the window was gone before they looked. Twenty starts of each, the
# window destroyed between 0 and 150 ms after the start.
#   vanishing_host.sh <path of Pelmora1> <installation folder>   (HOST_WINDOW: the test window tool)
set -euo pipefail
: "${HOST_WINDOW:?the test window tool}"

source "$(dirname "$0")/lib/session.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

for mode in --window-id /p; do
  for round in $(seq 20); do
    coproc HOST { "$HOST_WINDOW" 320 240; }
    helper_pids=$HOST_PID
    read -r -t 10 host_id <&"${HOST[0]}" || fail "the test window did not open"
    "$program" "$mode" "$host_id" 2>"$work/stderr" &
    scene_pid=$!
    sleep "$(awk -v r="$round" 'BEGIN { printf "%.3f", (r - 1) * 0.0075 }')"
    echo destroy >&"${HOST[1]}"
    read -r -t 10 _ <&"${HOST[0]}" || fail "the test window did not go"
    for _ in $(seq 100); do alive || break; sleep 0.1; done
    alive && fail "$mode, round $round: still running 10 s after its window went away"
    status=0
    wait "$scene_pid" || status=$?
    scene_pid=''
    what="$mode, round $round, status $status"
    [ "$status" -eq 0 ] || [ "$status" -eq 2 ] || fail "$what"
    [ "$(wc -l <"$work/stderr")" -le 1 ] || fail "$what: more than one line on standard error"
    grep -qi -e 'X Error' -e 'color' "$work/stderr" && fail "$what: the wrong cause"
    echo "$what: $(cat "$work/stderr")"
    exec {HOST[1]}>&-
    wait "$HOST_PID" 2>/dev/null || true
    helper_pids=''
  done
done
echo "1 passed, 0 failed"
