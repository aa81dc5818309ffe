# Shared by the end-to-end runs under screen-saver hosts: a nested X server with two monitors
# side by side, hosts run as an ordinary user (XScreenSaver starts no saver as root), and the
# checks of what the savers show and play.

# Starts Xephyr with two Xinerama heads of 640 x 480 inside the Xvfb display and points DISPLAY at
# it; the server picks a free display number itself. Ended with the session.
start_two_monitors() {
  Xephyr -displayfd 3 -screen 640x480 -screen 640x480 +xinerama -nolisten tcp 3>"$work/nested" \
    >"$work/xephyr.log" 2>&1 &
  xephyr_pid=$!
  trap 'kill "$xephyr_pid" 2>/dev/null; cleanup' EXIT
  for _ in $(seq 50); do [ -s "$work/nested" ] && break; sleep 0.1; done
  [ -s "$work/nested" ] || fail "Xephyr did not start"
  export DISPLAY=":$(cat "$work/nested")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo -ext XINERAMA 2>/dev/null | grep -q 'head #1: 640x480 @ 640,0' || fail "Xephyr has not two heads"
}

# Runs a command as an ordinary user when the test runs as root; $work is theirs to use.
as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    chmod 777 "$work"
    setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work" "$@"
  else
    env HOME="$work" "$@"
  fi
}

# The ordinary user may not reach the build tree (a root user's clone in /root): when root, the
# hosts run a copy of the program and its installation folder in the work folder instead.
share_program_with_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  mkdir "$work/saver"
  cp -a "$program" "$work/saver/" && cp -a "$GLIMMERDEEP_HOME" "$work/saver/glimmerdeep" ||
    fail "cannot copy the program for the ordinary user"
  chmod -R a+rX "$work/saver"
  program="$work/saver/$(basename "$program")"
  export GLIMMERDEEP_HOME="$work/saver/glimmerdeep/"
}

# The session's runtime folder made the ordinary user's: the savers' sound lock lives there.
make_runtime_dir() {
  if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$XDG_RUNTIME_DIR"; fi
}

saver_pids() { pgrep -f "^$program" || true; }

# Waits until COUNT savers run, each for a while.
wait_for_savers() {
  for _ in $(seq 100); do [ "$(saver_pids | wc -l)" -ge "$1" ] && break; sleep 0.2; done
  sleep 2
  [ "$(saver_pids | wc -l)" -eq "$1" ] || fail "$(saver_pids | wc -l) savers run, not $1"
}

# Each monitor shows the aquarium: both halves of the screen hold a picture. Saves it as NAME.
both_monitors_show_the_aquarium() {
  local left=0 right=0
  for _ in $(seq 20); do
    import -window root "$work/screen.png"
    left=$(convert "$work/screen.png" -crop 640x480+0+0 -format '%[fx:standard_deviation]' info:)
    right=$(convert "$work/screen.png" -crop 640x480+640+0 -format '%[fx:standard_deviation]' info:)
    awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 0.05 && r > 0.05) }' && break
    sleep 1
  done
  mkdir -p "$shots" && cp "$work/screen.png" "$shots/$1.png"
  awk -v l="$left" -v r="$right" 'BEGIN { exit !(l > 0.05 && r > 0.05) }' ||
    fail "a monitor shows no aquarium (deviations $left and $right)"
}

# The screen shows the aquarium. Saves it as NAME.
screen_shows_the_aquarium() {
  local spread=0
  for _ in $(seq 20); do
    import -window root "$work/screen.png"
    spread=$(identify -format '%[fx:standard_deviation]' "$work/screen.png")
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && break
    sleep 1
  done
  mkdir -p "$shots" && cp "$work/screen.png" "$shots/$1.png"
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the screen shows no aquarium (deviation $spread)"
}

# One of the savers plays the sound: one process holds the sound output open, and it grows.
one_sound_plays() {
  local holders=0 pid
  for pid in $(saver_pids); do
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -q "$SDL_DISKAUDIOFILE" && holders=$((holders + 1))
  done
  [ "$holders" -eq 1 ] || fail "$holders savers play the sound"
  local before
  before=$(stat -c %s "$SDL_DISKAUDIOFILE")
  sleep 1
  [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" -gt "$before" ] || fail "the sound does not play"
}

# Waits until no saver runs.
wait_for_no_saver() {
  # Generously: the host takes its time to stop its savers on a loaded machine.
  for _ in $(seq 150); do [ -z "$(saver_pids)" ] && return 0; sleep 0.1; done
  fail "a saver still runs 15 s after $1"
}
