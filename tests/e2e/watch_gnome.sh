#!/usr/bin/env bash
# Pelmora1 --watch on GNOME's compositor, headless (mutter --headless --wayland), which offers no
# Wayland idle protocol: the watcher hears of idleness from its idle monitor on the session bus.
# The aquarium process starts after the idle time; an aquarium that ends without input is not
# started again until the user has been active (here: the monitor's idle time reset) and idle
# again. A second watcher is refused; SIGTERM ends the watcher and its aquarium. Skipped (77)
# where mutter is missing or cannot start.
#   watch_gnome.sh <path of Pelmora1> <installation folder>
set -euo pipefail
command -v mutter >/dev/null || { echo "SKIP: mutter is not installed"; exit 77; }
source "$(dirname "$0")/lib/watch.sh"
in_private_bus "$@"
source "$(dirname "$0")/lib/session.sh"
unset DISPLAY WAYLAND_DISPLAY
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

# ResetIdletime, which stands for the user coming back, is for tests only.
HOME="$work" MUTTER_DEBUG_RESET_IDLETIME=1 mutter --headless --wayland --no-x11 --virtual-monitor 1280x720 >"$work/mutter.log" 2>&1 &
helper_pids=$!
monitor() {
  gdbus call --session --dest org.gnome.Mutter.IdleMonitor --object-path /org/gnome/Mutter/IdleMonitor/Core \
    --method "org.gnome.Mutter.IdleMonitor.$1"
}
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && monitor GetIdletime >/dev/null 2>&1 && break; sleep 0.1; done
if ! monitor GetIdletime >/dev/null 2>&1; then
  echo "SKIP: headless mutter did not start here:"
  tail -5 "$work/mutter.log"
  exit 77
fi
export WAYLAND_DISPLAY=wayland-0

monitor ResetIdletime >/dev/null
start_watcher 0.05
wait_for_aquarium "after 3 idle seconds"
[ "$started" -ge 2 ] || fail "the aquarium came up after $started s, before the idle time"
second_watcher_refused

# Ended from outside, without input: the session is still idle, so nothing comes up until the
# user has been back.
aquarium_ends_after SIGTERM kill -TERM "$scene_pid"
no_aquarium_for 5 "again in the same idle period"
monitor ResetIdletime >/dev/null
wait_for_aquarium "after the user was back and idle again"

term_ends_watcher_and_aquarium
echo "1 passed, 0 failed"
