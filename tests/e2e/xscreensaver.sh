#!/usr/bin/env bash
# XScreenSaver's own daemon, configured with this saver alone, on two monitors: told to
# activate, it runs Pelmora1 --root in its window on each monitor; both show the aquarium, one
# plays the sound; told to deactivate, the savers end.
#   xscreensaver.sh <path of Pelmora1> <installation folder>
set -euo pipefail
command -v xscreensaver >/dev/null || { echo "xscreensaver is not installed"; exit 1; }

source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/hosts.sh"
start_xvfb
start_two_monitors
trap 'as_user xscreensaver-command -exit >/dev/null 2>&1; kill "$xephyr_pid" 2>/dev/null; cleanup' EXIT

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
make_runtime_dir
share_program_with_user
cat >"$work/.xscreensaver" <<SETTINGS
mode: one
selected: 0
lock: False
splash: False
fade: False
unfade: False
timeout: 0:30:00
programs: $program --root \n
SETTINGS
chmod 644 "$work/.xscreensaver"

as_user xscreensaver -no-splash -verbose >"$work/xscreensaver.log" 2>&1 &
for _ in $(seq 50); do as_user xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.2; done
as_user xscreensaver-command -activate >/dev/null || fail "xscreensaver did not activate"

wait_for_savers 2
both_monitors_show_the_aquarium xscreensaver
one_sound_plays

as_user xscreensaver-command -deactivate >/dev/null || fail "xscreensaver did not deactivate"
wait_for_no_saver "deactivating"
echo "1 passed, 0 failed"
