# Shared by the end-to-end scripts: a work folder, clean-up of what they started, failure
# reports with the scene's standard error, and an Xvfb display of their own.
work=$(mktemp -d)
xvfb_pid='' scene_pid=''
cleanup() {
  [ -n "$scene_pid" ] && kill "$scene_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$work/stderr" ] && sed 's/^/  scene: /' "$work/stderr" >&2; exit 1; }

# Starts Xvfb with a screen of the size given (default 1280x720) and points DISPLAY at it. The
# server picks a free display number itself, so runs started at the same moment never share one.
start_xvfb() {
  local size=${1:-1280x720}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

alive() { kill -0 "$scene_pid" 2>/dev/null; }

# A key other than S and Q ends the scene at once, with status 0.
end_scene_with_a_key() {
  xdotool key x
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  alive && fail "the scene still runs 5 s after a key"
  local status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "exit status $status after a key"
}
