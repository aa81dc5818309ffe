# Shared by the end-to-end scripts: a work folder, clean-up of what they started, failure
# reports with the scene's standard error, and an Xvfb display of their own.
# Every script is called as: script.sh <path of Pelmora1> <installation folder>.
program=$1
export GLIMMERDEEP_HOME=$2
# Screenshots go beside the program, for a person to look at after a run.
shots=$(dirname "$program")/e2e-screenshots
mkdir -p "$shots"
work=$(mktemp -d)
xvfb_pid='' scene_pid='' helper_pids=''
cleanup() {
  [ -n "$scene_pid" ] && kill "$scene_pid" 2>/dev/null
  for pid in $helper_pids; do kill "$pid" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
# A run-time folder of the session's own, so that copies of the program that other sessions
# run on this machine do not count as running instances here.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap cleanup EXIT
# A desktop has a session bus. Without one, SDL's D-Bus client would start one for the display
# (dbus-launch), forking while the scene's other threads run, and in a sanitizer build that child
# can hang for good on an allocator lock held by a thread it does not have. These runs have none.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}

fail() { echo "FAIL: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  scene: /' "$work/stderr" >&2; exit 1; }

# Starts Xvfb with a screen of the size given (default 1280x720) and points DISPLAY at it. The
# server picks a free display number itself, so runs started at the same moment never share one.
# It does not reset when its last client leaves: a bare server refuses connections while it
# resets, and a test's own short-lived clients (xdpyinfo, xdotool) would race the program's start.
start_xvfb() {
  local size=${1:-1280x720}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

alive() { kill -0 "$scene_pid" 2>/dev/null; }

# Runs COMMAND..., after which the scene must end within 5 s with status 0; WHAT names it.
scene_ends_after() {
  local what=$1
  shift
  "$@"
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  alive && fail "the scene still runs 5 s after $what"
  local status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "exit status $status after $what"
}

# A key other than S and Q ends the scene at once, with status 0.
end_scene_with_a_key() { scene_ends_after "a key" xdotool key x; }

# Waits, generously for a loaded machine, until the scene's window is on the screen.
wait_for_scene_window() {
  for _ in $(seq 600); do
    alive || return 1
    xdotool search --onlyvisible --pid "$scene_pid" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
