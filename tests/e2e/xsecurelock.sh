#!/usr/bin/env bash
# xsecurelock with XSECURELOCK_SAVER set to Pelmora1: the aquarium shows behind the lock, with
# its sound, and the saver ends when the lock ends: by a key and an authentication module that
# accepts at once (standing in for the right password), and by SIGTERM to xsecurelock.
# (xsecurelock finds monitors through RandR alone, which the nested two-head server does not
# offer, so this runs on one; two monitors under a host are the XScreenSaver run's.)
#   xsecurelock.sh <path of Pelmora1> <installation folder>
set -euo pipefail
command -v xsecurelock >/dev/null || { echo "xsecurelock is not installed"; exit 1; }

source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/hosts.sh"
start_xvfb
lock_pid=''
trap '[ -n "$lock_pid" ] && kill "$lock_pid" 2>/dev/null; cleanup' EXIT

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
make_runtime_dir
share_program_with_user
# The authentication module: xsecurelock takes its exit status 0 as the right password.
printf '#!/bin/sh\nexit 0\n' >"$work/auth_accept"
chmod 755 "$work/auth_accept"
export XSECURELOCK_SAVER="$program" XSECURELOCK_AUTH="$work/auth_accept"

lock() {
  as_user xsecurelock >"$work/xsecurelock.log" 2>&1 &
  wait_for_savers 1
  # The locker itself, not the shell that started it.
  lock_pid=$(pgrep -P $!) || fail "no xsecurelock"
}
lock_ended() {
  for _ in $(seq 50); do kill -0 "$lock_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$lock_pid" 2>/dev/null && fail "xsecurelock still runs after $1"
  lock_pid=''
  wait_for_no_saver "$1"
}

lock
screen_shows_the_aquarium xsecurelock
one_sound_plays
xdotool key Return
lock_ended "the password was accepted"

lock
kill -TERM "$lock_pid"
lock_ended "SIGTERM to xsecurelock"
echo "1 passed, 0 failed"
