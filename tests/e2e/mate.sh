#!/usr/bin/env bash
# MATE's screen saver with the aquarium installed into a temporary prefix: it finds the
# screen-saver entry there (XDG_DATA_DIRS); with that theme chosen alone (gsettings, in a private
# D-Bus session) and told to activate, it runs the program through the link in its own program
# folder, in its window, and the aquarium fills the screen, drawn from the prefix's installation
# folder; told to deactivate, it ends the program.
# MATE runs only programs of folders fixed when it was built, /usr/libexec/xscreensaver among
# them. So that the system stays as it was, the test runs in a mount namespace of its own where
# that folder holds nothing but a link to the prefix's link; where the system allows no such
# namespace, the test is skipped (status 77) and says why.
#   mate.sh <path of Pelmora1> <installation folder>   (GLIMMERDEEP_BUILD_DIR: the build tree)
set -euo pipefail
: "${GLIMMERDEEP_BUILD_DIR:?the build tree}"
command -v mate-screensaver >/dev/null || { echo "mate-screensaver is not installed"; exit 1; }
engines=/usr/libexec/xscreensaver
[ -d "$engines" ] || { echo "$engines, MATE's program folder, is missing (xscreensaver-data makes it)"; exit 1; }

if [ -z "${GLIMMERDEEP_MATE_NAMESPACE:-}" ]; then
  unshare --map-root-user --mount true 2>/dev/null || {
    echo "SKIP: this system allows no user and mount namespace (unshare), in which the test would lend"
    echo "MATE's program folder $engines a link to the program without changing the system"
    exit 77
  }
  GLIMMERDEEP_MATE_NAMESPACE=1 exec unshare --map-root-user --mount dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/hosts.sh"
unset GLIMMERDEEP_HOME

prefix="$work/prefix"
cmake --install "$GLIMMERDEEP_BUILD_DIR" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
installed=$(realpath "$prefix/bin/Pelmora1")
mkdir "$work/engines"
ln -s "$prefix/libexec/xscreensaver/Pelmora1" "$work/engines/Pelmora1"
mount --bind "$work/engines" "$engines" || fail "cannot lend $engines in the mount namespace"

start_xvfb
mate_pid=''
# The saver is MATE's child; it is ended before MATE, in case MATE leaves it behind.
end_mate() {
  if [ -n "$mate_pid" ]; then
    pkill -P "$mate_pid" || true
    kill "$mate_pid" 2>/dev/null || true
  fi
  cleanup
}
trap end_mate EXIT

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CURRENT_DESKTOP=MATE \
  XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" NO_AT_BRIDGE=1
# The settings service that the bus starts (dconf) keeps them in this session's folders.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS XDG_RUNTIME_DIR DISPLAY
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-glimmerdeep']"
gsettings set org.mate.screensaver lock-enabled false

mate-screensaver --no-daemon --debug >"$work/mate.log" 2>&1 &
mate_pid=$!
for _ in $(seq 100); do mate-screensaver-command --query >/dev/null 2>&1 && break; sleep 0.1; done
mate-screensaver-command --activate >/dev/null || fail "mate-screensaver did not take the command to activate"

# The installed program, however MATE named it.
saver_pids() {
  local pid
  for pid in $(pgrep -P "$mate_pid"); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$installed" ] && echo "$pid"
  done
  return 0
}
for _ in $(seq 100); do [ -n "$(saver_pids)" ] && break; sleep 0.2; done
if [ -z "$(saver_pids)" ]; then
  grep -q 'No command set for job' "$work/mate.log" && fail "MATE's screen saver refused the entry's command (No command set for job)"
  fail "MATE's screen saver runs no Pelmora1"
fi
screen_shows_the_aquarium mate
grep -q 'installation folder\|\.bmp' "$work/mate.log" && fail "the program started by MATE missed its pictures: $(grep -m1 'installation folder\|\.bmp' "$work/mate.log")"

mate-screensaver-command --deactivate >/dev/null || fail "mate-screensaver did not take the command to deactivate"
wait_for_no_saver "deactivating MATE's screen saver"
mate-screensaver-command --exit >/dev/null 2>&1 || true
echo "1 passed, 0 failed"
