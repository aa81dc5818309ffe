#!/usr/bin/env bash
# A busy desktop, where windows keep coming and going as notifications, tooltips and menus do:
# "/s" and "/c" look at every top-level window's title at start, and pass over the windows that
# go away while they are read. Five starts of "/s" and twenty of "/c", against fifty windows
# replaced all the time.
#   busy_desktop.sh <path of Pelmora1> <installation folder>   (WINDOW_CHURN: the busy desktop)
set -euo pipefail
: "${WINDOW_CHURN:?the test tool that keeps windows coming and going}"

source "$(dirname "$0")/lib/session.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

"$WINDOW_CHURN" 50 >"$work/churn" &
churn_pid=$!
helper_pids=$churn_pid
# The busy desktop is paused while a started scene is looked at and ended; a paused process
# would not see the SIGTERM of the clean-up.
trap 'kill -CONT "$churn_pid" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do grep -q ready "$work/churn" && break; sleep 0.1; done
grep -q ready "$work/churn" || fail "the busy desktop did not start"
# Away from the churning windows, so that a key goes to the scene.
xdotool mousemove 1270 710

ini=$XDG_CONFIG_HOME/glimmerdeep/Pelmora1.ini
for round in $(seq 5); do
  rm -f "$ini"
  kill -CONT "$churn_pid"
  "$program" /s 2>"$work/stderr" &
  scene_pid=$!
  # The first-run values are written once the look at the windows is done.
  for _ in $(seq 600); do
    alive || fail "round $round: \"/s\" ended at its start"
    grep -qs '^SetReg=2' "$ini" && break
    sleep 0.1
  done
  grep -qs '^SetReg=2' "$ini" || fail "round $round: \"/s\" did not get to its settings in 60 s"
  kill -STOP "$churn_pid"
  wait_for_scene_window || fail "round $round: no scene"
  for _ in $(seq 50); do alive || break; xdotool key x; sleep 0.1; done
  alive && fail "round $round: the scene still runs 5 s after a key"
  status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "round $round: \"/s\" ended with status $status"
done
kill -CONT "$churn_pid"

# "/c" becomes the installation folder's Setup once the look at the windows is done.
mkdir "$work/install"
printf '#!/bin/sh\nexit 0\n' >"$work/install/Setup"
chmod +x "$work/install/Setup"
for round in $(seq 20); do
  status=0
  GLIMMERDEEP_HOME="$work/install" timeout 30 "$program" /c 2>"$work/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "round $round: \"/c\" ended with status $status before starting Setup"
done
echo "1 passed, 0 failed"
