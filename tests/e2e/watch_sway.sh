#!/usr/bin/env bash
# Pelmora1 --watch on a headless sway with two outputs and no swayidle: the watcher hears of
# idleness through the compositor's idle protocol. The aquarium covers both outputs after the
# idle time, a key ends it, 3 s later it is back; an idle inhibitor held through the watcher's
# org.freedesktop.ScreenSaver keeps it down until its program ends. A second watcher is refused;
# the watcher ends with the session, and its aquarium with it.
#   watch_sway.sh <path of Pelmora1> <installation folder>
set -euo pipefail
source "$(dirname "$0")/lib/watch.sh"
in_private_bus "$@"
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/wayland.sh"
require_tools sway swaymsg grim wtype
start_sway
second=$(add_output 1280x720)
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

start_watcher 0.05
wait_for_aquarium "after 3 idle seconds"
wait_for_picture HEADLESS-1 watch-sway-first
wait_for_picture "$second" watch-sway-second
second_watcher_refused

aquarium_ends_after "a key" press_key x
wait_for_aquarium "3 s after a key ended it"
[ "$started" -ge 2 ] || fail "the aquarium came back after $started s, before the idle time"
wait_for_picture HEADLESS-1 watch-sway-again
wait_for_picture "$second" watch-sway-again-second

aquarium_ends_after "a key" press_key x
hold_inhibitor
no_aquarium_for 6 "while an inhibitor was held"
end_inhibitor
wait_for_aquarium "after the inhibitor's program ended" 3

# The session ends: the compositor goes.
wait_for_picture HEADLESS-1 watch-sway-last
kill "$sway_pid"
trap cleanup EXIT  # sway is gone
for _ in $(seq 50); do kill -0 "$watcher_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$watcher_pid" 2>/dev/null && fail "the watcher still runs 5 s after its session ended"
status=0
wait "$watcher_pid" || status=$?
forget_helper "$watcher_pid"
[ "$status" -eq 0 ] || fail "the watcher ended with status $status when its session ended"
for _ in $(seq 20); do kill -0 "$scene_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$scene_pid" 2>/dev/null && fail "the aquarium outlived its session"
scene_pid=''
echo "1 passed, 0 failed"
