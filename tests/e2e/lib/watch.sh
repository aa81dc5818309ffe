# Shared by the end-to-end runs of the watcher (Pelmora1 --watch): it runs as watcher_pid, and the
# aquarium it starts is its child, scene_pid while it runs.
watcher_pid=''

# Runs the rest of the calling script inside a session bus of its own, unless it already is.
in_private_bus() {
  if [ -z "${GLIMMERDEEP_PRIVATE_BUS:-}" ]; then
    GLIMMERDEEP_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
}

# Takes PID off the processes ended with the session, once it has ended (the clean-up would fail
# on it).
forget_helper() { helper_pids=$(echo " $helper_pids " | sed "s/ $1 / /"); }

# Starts the watcher with the arguments given after --watch; its standard error goes to
# $work/stderr. It is ended with the session.
start_watcher() {
  "$program" --watch "$@" 2>>"$work/stderr" &
  watcher_pid=$!
  helper_pids="$helper_pids $watcher_pid"
}

# The aquarium the watcher runs now, if any.
aquarium_now() { pgrep -P "$watcher_pid" -f "^$program /s" | head -1 || true; }

# Waits up to SECONDS (default 20) for the aquarium to come up; WHY names the moment for the
# failure. Sets scene_pid; `started` holds how many seconds the wait took.
wait_for_aquarium() {
  local why=$1 limit=${2:-20} begin=$SECONDS
  scene_pid=''
  for _ in $(seq $((limit * 10))); do
    kill -0 "$watcher_pid" 2>/dev/null || fail "the watcher ended, waiting for the aquarium $why"
    scene_pid=$(aquarium_now)
    [ -n "$scene_pid" ] && break
    sleep 0.1
  done
  [ -n "$scene_pid" ] || fail "no aquarium $why"
  started=$((SECONDS - begin))
}

# Fails when an aquarium comes up within SECONDS; WHY says what should keep it down.
no_aquarium_for() {
  for _ in $(seq $(($1 * 10))); do
    [ -z "$(aquarium_now)" ] || fail "the aquarium came up $2"
    sleep 0.1
  done
}

# Runs COMMAND..., after which the aquarium must be gone within 5 s; WHAT names it.
aquarium_ends_after() {
  local what=$1
  shift
  "$@"
  for _ in $(seq 50); do kill -0 "$scene_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$scene_pid" 2>/dev/null && fail "the aquarium still runs 5 s after $what"
  scene_pid=''
}

# A second watcher for the same display ends at once with one line and a failing status.
second_watcher_refused() {
  local status=0
  timeout 10 "$program" --watch 0.05 >"$work/second.out" 2>&1 || status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "a second watcher ended with status $status"
  [ "$(wc -l <"$work/second.out")" -eq 1 ] || fail "a second watcher said: $(cat "$work/second.out")"
}

# The film player's program ends without giving its inhibitor back.
end_inhibitor() {
  kill "$inhibitor_pid"
  wait "$inhibitor_pid" 2>/dev/null || true
  forget_helper "$inhibitor_pid"
}

# A film player holds an idle inhibitor (tests/e2e/tools/inhibitor.cpp) as inhibitor_pid, with
# its cookie in `cookie`.
hold_inhibitor() {
  "$INHIBITOR" >"$work/cookie" &
  inhibitor_pid=$!
  helper_pids="$helper_pids $inhibitor_pid"
  for _ in $(seq 50); do [ -s "$work/cookie" ] && break; sleep 0.1; done
  cookie=$(cat "$work/cookie")
  [ -n "$cookie" ] || fail "no inhibitor could be held"
  rm "$work/cookie"
}

# Calls METHOD of org.freedesktop.ScreenSaver with the arguments after it.
screensaver_call() {
  gdbus call --session --dest org.freedesktop.ScreenSaver --object-path /org/freedesktop/ScreenSaver \
    --method "org.freedesktop.ScreenSaver.$1" "${@:2}"
}

# SIGTERM ends the watcher with status 0, and the aquarium it runs with it.
term_ends_watcher_and_aquarium() {
  kill -TERM "$watcher_pid"
  local status=0
  wait "$watcher_pid" || status=$?
  forget_helper "$watcher_pid"
  [ "$status" -eq 0 ] || fail "the watcher ended with status $status on SIGTERM"
  if [ -n "$scene_pid" ]; then
    for _ in $(seq 20); do kill -0 "$scene_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$scene_pid" 2>/dev/null && fail "the aquarium outlived its watcher"
  fi
  scene_pid=''
}
