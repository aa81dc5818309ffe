# Shared by the end-to-end runs on Wayland: a headless sway (software rendering, no input
# devices) run as an ordinary user, since sway refuses to run as root, with outputs of its own;
# the program and the tools talk to it as clients.

# What runs sway as an ordinary user: nothing, unless the run is root's.
sway_user=()

# Starts sway with one output of 1024 x 768 and points WAYLAND_DISPLAY and SWAYSOCK at it; no X
# server is left in reach. Skips the run (status 77) where sway cannot start at all.
start_sway() {
  local run="$work/sway"
  mkdir -m 700 "$run"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown 65534:65534 "$run"
    sway_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  printf 'output HEADLESS-1 mode 1024x768\nxwayland disable\n' >"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  "${sway_user[@]}" env -i HOME="$run" PATH="$PATH" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  trap 'kill "$sway_pid" 2>/dev/null; cleanup' EXIT
  for _ in $(seq 100); do ls "$run"/sway-ipc.*.sock >/dev/null 2>&1 && break; sleep 0.1; done
  if ! ls "$run"/sway-ipc.*.sock >/dev/null 2>&1; then
    echo "SKIP: headless sway did not start here:"
    tail -5 "$work/sway.log"
    exit 77
  fi
  unset DISPLAY
  export XDG_RUNTIME_DIR="$run"
  WAYLAND_DISPLAY=$(basename "$(ls "$run"/wayland-? | head -1)")
  SWAYSOCK=$(ls "$run"/sway-ipc.*.sock)
  export WAYLAND_DISPLAY SWAYSOCK
}

# Starts a second sway inside the first, on its Wayland back-end, and points WAYLAND_DISPLAY and
# SWAYSOCK at it: each of its outputs (WL-1, then WL-2, ... from create_output) is a window of the
# first, stacked one over the other, and closing that window unplugs the output, which a
# headless output cannot be. Its process is nested_pid.
start_nested_sway() {
  local run="$work/sway"
  outer_swaysock=$SWAYSOCK
  swaymsg layout splitv >/dev/null
  printf 'xwayland disable\n' >"$work/nested.conf"
  chmod 644 "$work/nested.conf"
  "${sway_user[@]}" env -i HOME="$run" PATH="$PATH" XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
    WLR_BACKENDS=wayland WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 SWAYSOCK="$run/nested-ipc.sock" \
    sway -c "$work/nested.conf" >"$work/nested.log" 2>&1 &
  nested_pid=$!
  for _ in $(seq 100); do [ -S "$run/nested-ipc.sock" ] && break; sleep 0.1; done
  [ -S "$run/nested-ipc.sock" ] || fail "the nested sway did not start: $(tail -3 "$work/nested.log")"
  for _ in $(seq 100); do swaymsg -t get_tree | grep -q '"wlroots - WL-1"' && break; sleep 0.1; done
  local socket
  for socket in "$run"/wayland-?; do
    [ "$(basename "$socket")" != "$WAYLAND_DISPLAY" ] && WAYLAND_DISPLAY=$(basename "$socket")
  done
  SWAYSOCK="$run/nested-ipc.sock"
}

# Unplugs the nested sway's output NAME: the first sway closes its window.
unplug_nested_output() {
  SWAYSOCK=$outer_swaysock swaymsg "[title=\"wlroots - $1\"] kill" >/dev/null || fail "$1 could not be unplugged"
}

# Adds an output of the size given, named HEADLESS-2, HEADLESS-3, ... in turn.
add_output() {
  swaymsg create_output >/dev/null || fail "sway made no output"
  local name
  name=$(swaymsg -t get_outputs -r | python3 -c 'import json, sys; print(json.load(sys.stdin)[-1]["name"])')
  swaymsg output "$name" mode "$1" >/dev/null || fail "$name did not take the mode $1"
  echo "$name"
}

# Whether OUTPUT shows the aquarium now: a picture, not one colour, with the sand lit along the
# bottom of the stage (the first-run notice alone is on black). Its screenshot is left in FILE.
output_shows_a_picture() {
  grim -o "$1" "$2" 2>/dev/null || return 1
  local spread sand
  spread=$(identify -format '%[fx:standard_deviation]' "$2")
  sand=$(convert "$2" -gravity south -crop 20%x4%+0+4% +repage -format '%[fx:mean]' info:)
  awk -v s="$spread" -v b="$sand" 'BEGIN { exit !(s > 0.05 && b > 0.3) }'
}

# Waits, generously for a loaded machine, until OUTPUT shows a picture, saved as NAME.png.
wait_for_picture() {
  for _ in $(seq 60); do
    alive || fail "the scene ended before $1 showed a picture"
    output_shows_a_picture "$1" "$shots/$2.png" && return 0
    sleep 0.5
  done
  fail "$1 shows no picture"
}

# A key pressed through a virtual keyboard of its own; the seat has none until wtype makes one,
# and a client on a loaded machine takes up the new keyboard late: the key comes 2 s after it.
press_key() { wtype -s 2000 "$1"; }

# The steps given (tests/e2e/tools/virtual_pointer.cpp) done with a virtual pointer of its own.
pointer() { "$VIRTUAL_POINTER" "$@"; }

# Fails unless every tool named is installed.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
  done
}

