#!/usr/bin/env bash
# Pelmora1 --watch on a bare X11 session (Xvfb, a session bus of its own, no screen-saver host):
# the aquarium comes up after the idle time (0.05 minutes, 3 s), a key ends it, and 3 s later it
# is back. A film player's idle inhibitor, held through the org.freedesktop.ScreenSaver service
# the watcher offers, keeps it down until it is given back (UnInhibit) or its program ends. A
# program's SimulateUserActivity ends it as a key does. A second watcher is refused; SIGTERM ends
# the watcher and its aquarium. Where XScreenSaver's daemon runs, the watcher says so in one line
# and ends.
#   watch_x11.sh <path of Pelmora1> <installation folder>
set -euo pipefail
source "$(dirname "$0")/lib/watch.sh"
in_private_bus "$@"
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/hosts.sh"
start_xvfb
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

xdotool mousemove 10 10  # the idle time counts from here
start_watcher 0.05
wait_for_aquarium "after 3 idle seconds"
[ "$started" -ge 2 ] || fail "the aquarium came up after $started s, before the idle time"
wait_for_scene_window || fail "the aquarium shows no window"
[ "$(screensaver_call GetActive)" = "(true,)" ] || fail "GetActive does not say that the aquarium runs"
second_watcher_refused

aquarium_ends_after "a key" xdotool key x
wait_for_aquarium "3 s after a key ended it"
[ "$started" -ge 2 ] || fail "the aquarium came back after $started s, before the idle time"
wait_for_scene_window || fail "the aquarium shows no window the second time"

# A program that says the user is active ends it too, and the idle time starts anew.
aquarium_ends_after SimulateUserActivity screensaver_call SimulateUserActivity
wait_for_aquarium "3 s after SimulateUserActivity"
[ "$started" -ge 2 ] || fail "the aquarium came back after $started s, before the idle time"
wait_for_scene_window || fail "the aquarium shows no window after SimulateUserActivity"

# Held by a film player: it stays down while the session idles on, and comes up once the
# inhibitor is given back, here by another program.
aquarium_ends_after "a key" xdotool key x
hold_inhibitor
no_aquarium_for 6 "while an inhibitor was held"
[ "$(screensaver_call GetActive)" = "(false,)" ] || fail "GetActive says that an aquarium runs"
screensaver_call UnInhibit "$cookie" >/dev/null || fail "UnInhibit was refused"
wait_for_aquarium "after the inhibitor was given back" 3
wait_for_scene_window || fail "the aquarium shows no window after the inhibitor was given back"
end_inhibitor

# The player ends without giving it back: its inhibitor goes with it.
aquarium_ends_after "a key" xdotool key x
hold_inhibitor
no_aquarium_for 5 "while an inhibitor was held"
end_inhibitor
wait_for_aquarium "after the inhibitor's program ended" 3
wait_for_scene_window || fail "the aquarium shows no window after the inhibitor's program ended"

term_ends_watcher_and_aquarium

# One screen saver at a time: beside XScreenSaver's daemon (run as an ordinary user, as it must
# be) the watcher ends at once.
command -v xscreensaver >/dev/null || fail "xscreensaver is not installed"
as_user xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
xscreensaver_pid=$!
helper_pids="$helper_pids $xscreensaver_pid"
for _ in $(seq 50); do as_user xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.2; done
status=0
timeout 10 "$program" --watch 0.05 >"$work/beside.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "beside XScreenSaver the watcher ended with status $status"
grep -q "XScreenSaver" "$work/beside.out" && [ "$(wc -l <"$work/beside.out")" -eq 1 ] ||
  fail "beside XScreenSaver the watcher said: $(cat "$work/beside.out")"
as_user xscreensaver-command -exit >/dev/null 2>&1 || true
wait "$xscreensaver_pid" || true
forget_helper "$xscreensaver_pid"
echo "1 passed, 0 failed"
