#!/usr/bin/env bash
# Pelmora1 /s in a Wayland session with no X server: on a headless sway with two outputs of
# different sizes it shows the aquarium on both, at each output's own size and moving; S and Q
# keep it running, another key ends it with status 0; an output added while it runs is covered
# within a second; SIGTERM ends it with status 0; the monitor-power setting holds the session
# awake; swayidle starts it when the session is idle. A pointer's button or wheel ends it, so
# does enough movement after the first seconds; an output unplugged while it runs does not.
#   wayland.sh <path of Pelmora1> <installation folder>
set -euo pipefail
source "$(dirname "$0")/lib/session.sh"
source "$(dirname "$0")/lib/wayland.sh"
require_tools sway swaymsg grim wtype swayidle
start_sway
# As on a desktop, a keyboard is plugged in from the start: one plugged in with the key (as
# `wtype` does) reaches a scene still busy reading its pictures only after the key has gone by.
# Its own key, S for the sound, would come only after the run.
timeout 600 wtype -s 600000 s &
keyboard_pid=$!
trap 'kill "$keyboard_pid" "$sway_pid" 2>/dev/null; cleanup' EXIT
second=$(add_output 1280x720)

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
"$program" /s 2>"$work/stderr" &
scene_pid=$!

# Both outputs, each covered at its own size.
wait_for_picture HEADLESS-1 wayland-first
wait_for_picture "$second" wayland-second
[ "$(identify -format '%wx%h' "$shots/wayland-first.png")" = 1024x768 ] || fail "the first output is not 1024x768"
[ "$(identify -format '%wx%h' "$shots/wayland-second.png")" = 1280x720 ] || fail "the second output is not 1280x720"
# Moving: a second later the picture differs.
sleep 1
grim -o "$second" "$work/later.png"
changed=$(compare -metric AE "$shots/wayland-second.png" "$work/later.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] 2>/dev/null || fail "the second output's picture does not move ($changed)"

# At output scale 2 the picture is drawn in the output's own pixels, as sharp as at scale 1: a
# picture drawn at half the size and enlarged has far fewer edges.
# Until the scene has drawn at the new scale the compositor enlarges the old picture: on a loaded
# machine that takes a while.
swaymsg output "$second" scale 2 >/dev/null
edges() { convert "$1" -colorspace gray -edge 1 -format '%[fx:mean]' info:; }
sharp=''
for _ in $(seq 20); do
  sleep 1
  wait_for_picture "$second" wayland-second-scale2
  awk -v scaled="$(edges "$shots/wayland-second-scale2.png")" -v plain="$(edges "$shots/wayland-second.png")" \
    'BEGIN { exit !(scaled > 0.8 * plain) }' && sharp=1 && break
done
[ "$(identify -format '%wx%h' "$shots/wayland-second-scale2.png")" = 1280x720 ] || fail "the scaled output is not covered"
[ -n "$sharp" ] || fail "the picture at scale 2 is blurred"
swaymsg output "$second" scale 1 >/dev/null

# The sound keys leave it running.
press_key s
press_key q
sleep 1
alive || fail "the scene ended on S or Q"

# An output plugged in while it runs is covered within a second (a few in a sanitizer build,
# which reads and scales the pictures for its size several times slower).
third=$(add_output 800x600)
within=1
[ "${SANITIZED_BUILD:-0}" = 1 ] && within=4
sleep "$within"
output_shows_a_picture "$third" "$shots/wayland-added.png" || fail "the added output $third is not covered after $within s"
[ -s "$work/sound.raw" ] || fail "no sound played"

# Another key ends it.
scene_ends_after "a key" press_key x

# The pointer: a button or the wheel ends it at once. Movement does not in its first seconds,
# however much; after them the fourth movement within ten seconds does (the mouse sensitivity's
# default), the third not yet.
# As on a desktop, a mouse is plugged in before the scene starts, so that the scene has the
# seat's pointer from the start: a pointer plugged in later reaches a scene still busy reading
# its pictures only after its first events have gone by. The click comes from a second device
# after a small move, which gives the scene the pointer's focus and counts for nothing this early.
"$VIRTUAL_POINTER" pause 600000 &
mouse_pid=$!
helper_pids=$mouse_pid
sleep 0.6  # the pointer's own pause after it appeared
for ending in button wheel; do
  "$program" /s 2>"$work/stderr" &
  scene_pid=$!
  for output in HEADLESS-1 "$second" "$third"; do wait_for_picture "$output" "wayland-$ending-$output"; done
  scene_ends_after "the $ending" pointer move 1 1 pause 100 "$ending"
done
kill "$mouse_pid"
wait "$mouse_pid" 2>/dev/null || true
helper_pids=""
# The pointer moves from before the start until the first picture shows, which is well within
# the scene's first seconds (they count from its first frame); the connection's log shows that
# the movements reached it. After the first picture and six more seconds the movements count.
back_and_forth=(move 40 30 pause 50 move -40 -30 pause 50)
a_minute=()
for _ in $(seq 600); do a_minute+=("${back_and_forth[@]}"); done
"$VIRTUAL_POINTER" "${a_minute[@]}" &
helper_pids=$!
sleep 0.6  # the pointer's own pause after it appeared
WAYLAND_DEBUG=client "$program" /s 2>"$work/wayland.log" &
scene_pid=$!
wait_for_picture HEADLESS-1 wayland-pointer
kill "$helper_pids"
wait "$helper_pids" 2>/dev/null || true
helper_pids=''
sleep 0.5
alive || fail "movement in the first seconds ended the scene"
moves=$(grep -c 'wl_pointer@[0-9]*\.motion(' "$work/wayland.log" || true)
[ "$moves" -ge 4 ] || fail "only $moves movements reached the scene in its first seconds"
sleep 6
pointer "${back_and_forth[@]}" "${back_and_forth[@]::3}"
sleep 1
alive || fail "three movements ended the scene"
scene_ends_after "a fourth movement" pointer move -40 -30

# SIGTERM ends it in order.
"$program" /s 2>"$work/stderr" &
scene_pid=$!
wait_for_picture HEADLESS-1 wayland-before-term
scene_ends_after SIGTERM kill -TERM "$scene_pid"

# Asked by its settings to keep the monitor on, it holds the session awake (an idle timeout does
# not fire while it runs); by default it leaves blanking and locking to the desktop.
for keep in 1 0; do
  mkdir -p "$work/power$keep/glimmerdeep"
  printf '[Settings]\nSetReg=2\nPwrSave=%s\n' "$keep" >"$work/power$keep/glimmerdeep/Pelmora1.ini"
  XDG_CONFIG_HOME="$work/power$keep" "$program" /s 2>"$work/stderr" &
  scene_pid=$!
  wait_for_picture HEADLESS-1 "wayland-power$keep"
  timeout 4 swayidle timeout 1 "touch $work/idle$keep" >/dev/null 2>&1 || true
  if [ "$keep" = 1 ] && [ -e "$work/idle1" ]; then fail "the session went idle though the monitor is to stay on"; fi
  if [ "$keep" = 0 ] && [ ! -e "$work/idle0" ]; then fail "the session did not go idle under the aquarium"; fi
  scene_ends_after "a key" press_key x
done

# The session's idle tool starts it after two idle seconds.
swayidle -w timeout 2 "$program /s" >"$work/swayidle.log" 2>&1 &
helper_pids="$!"
scene_pid=''
for _ in $(seq 100); do
  scene_pid=$(pgrep -f "^$program /s" | head -1 || true)
  [ -n "$scene_pid" ] && break
  sleep 0.1
done
[ -n "$scene_pid" ] || fail "swayidle did not start the aquarium"
wait_for_picture HEADLESS-1 wayland-swayidle
press_key x
for _ in $(seq 50); do alive || break; sleep 0.1; done
alive && fail "the aquarium swayidle started still runs 5 s after a key"
scene_pid=''
# Before the session is idle again and swayidle starts another.
kill "$helper_pids"
helper_pids=''

# An output unplugged while it runs takes its surface with it; the scene goes on on the other
# output and still ends in order. Headless outputs cannot be unplugged, so this runs in a sway
# nested in the first, whose outputs are windows that can be closed.
start_nested_sway
helper_pids=$nested_pid
swaymsg create_output >/dev/null || fail "the nested sway made no output"
"$program" /s 2>"$work/stderr" &
scene_pid=$!
wait_for_picture WL-1 wayland-nested-first
wait_for_picture WL-2 wayland-nested-second
unplug_nested_output WL-2
sleep 1
[ "$(swaymsg -t get_outputs -r | python3 -c 'import json, sys; print(len(json.load(sys.stdin)))')" = 1 ] ||
  fail "WL-2 was not unplugged"
alive || fail "the scene ended when an output was unplugged"
wait_for_picture WL-1 wayland-nested-left
sleep 1
grim -o WL-1 "$work/left-later.png"
changed=$(compare -metric AE "$shots/wayland-nested-left.png" "$work/left-later.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] 2>/dev/null || fail "the output left does not move after the other was unplugged ($changed)"
scene_ends_after "a key" press_key x
echo "1 passed, 0 failed"
