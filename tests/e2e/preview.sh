#!/usr/bin/env bash
# The still preview as the desktop's settings use it: Pelmora1 /p <id> under Xvfb draws the
# picture into a child of the host window that fills it, leaves the host its focus, repaints
# what is exposed, and ends when the host goes away. A command line that names no window ends
# at once with a non-zero status.
#   preview.sh <path of Pelmora1> <installation folder>
set -euo pipefail
background='#D4D0C8'

source "$(dirname "$0")/lib/session.sh"
picture=$GLIMMERDEEP_HOME/preview.bmp
host_pid=''
trap '[ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null; cleanup' EXIT

start_xvfb

# Command lines that name no window.
for arguments in "/p" "/p 999999" "/p:0x7fffff0" "/p -5"; do
  status=0
  timeout 5 "$program" $arguments 2>"$work/stderr" || status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "\"$arguments\": status $status (124: still running after 5 s)"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "\"$arguments\": not one line on standard error"
done

# A host window of the given size, focused, as the settings dialog's preview box would be.
start_host() {
  # xev asks for key and focus events only: it must not take over the mapping of its children.
  stdbuf -oL xev -event keyboard -event focus -geometry "$1+20+20" >"$work/host" &
  host_pid=$!
  host=''
  for _ in $(seq 100); do
    host=$(sed -n 's/^Outer window is \(0x[0-9a-f]*\).*/\1/p' "$work/host")
    [ -n "$host" ] && break
    sleep 0.1
  done
  [ -n "$host" ] || fail "the host window did not appear"
  host=$((host))
  xdotool windowfocus --sync "$host"
}

# The child named "Preview" of the host, once it is there: "<id> <width>x<height>+<x>+<y>".
preview_child() {
  for _ in $(seq 50); do
    local line
    line=$(xwininfo -children -id "$host" | grep '"Preview"' || true)
    if [ -n "$line" ]; then
      awk '{ print $1, $(NF-1) }' <<<"$line"
      return 0
    fi
    sleep 0.1
  done
  fail "no preview window inside the host"
}

pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }

# The window's picture where it overlaps the still picture differs from it in no pixel.
expect_picture() {
  local child=$1 width=$2 height=$3 shot="$work/shot.png" differ
  local left top
  read -r left top < <(xwininfo -id "$child" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    END { print x + 0, y + 0 }')
  import -window root -crop "${width}x${height}+$left+$top" +repage "$shot"
  local w=$((width < 153 ? width : 153)) h=$((height < 115 ? height : 115))
  convert "$shot" -crop "${w}x${h}+0+0" +repage "$work/shown.png"
  convert "$picture" -crop "${w}x${h}+0+0" +repage "$work/expected.png"
  differ=$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "${width}x${height}: $differ pixels differ from the still picture"
  if [ "$width" -gt 153 ]; then
    [ "#$(pixel "$shot" 153 0)" = "$background" ] || fail "${width}x${height}: right of the picture is not the background"
    [ "#$(pixel "$shot" $((width - 1)) $((height - 1)))" = "$background" ] || fail "${width}x${height}: far corner"
  fi
  if [ "$height" -gt 115 ]; then
    [ "#$(pixel "$shot" 0 115)" = "$background" ] || fail "${width}x${height}: below the picture is not the background"
  fi
}

# The host sizes, with the id written as the desktop's settings or X11 tools write it.
for case in "152x112 blank" "300x200 colon" "153x115 hex"; do
  read -r size form <<<"$case"
  start_host "$size"
  focus_before=$(xdotool getwindowfocus)
  case "$form" in
    blank) command_line="/p $host" ;;
    colon) command_line="/p:$host" ;;
    hex) command_line="/P $(printf '0x%X' "$host")" ;;
  esac
  "$program" $command_line 2>"$work/stderr" &
  scene_pid=$!

  read -r child geometry <<<"$(preview_child)"
  [ "$geometry" = "$size+0+0" ] || fail "host $size: the preview is $geometry"
  sleep 0.5
  expect_picture "$child" "${size%x*}" "${size#*x}"
  [ "$(xdotool getwindowfocus)" = "$focus_before" ] || fail "host $size: the preview took the focus"

  # Hidden and shown again, the picture is drawn anew.
  xdotool windowunmap --sync "$host"
  xdotool windowmap --sync "$host"
  sleep 0.5
  expect_picture "$child" "${size%x*}" "${size#*x}"

  # The host goes away: the preview ends with it.
  kill "$host_pid"
  wait "$host_pid" 2>/dev/null || true
  host_pid=''
  for _ in $(seq 50); do alive || break; sleep 0.1; done
  alive && fail "host $size: the preview still runs 5 s after its host went away"
  status=0
  wait "$scene_pid" || status=$?
  scene_pid=''
  [ "$status" -eq 0 ] || fail "host $size: exit status $status"
  [ -s "$work/stderr" ] && fail "host $size: something on standard error"
  true
done

# A preview picture of a few bytes whose header claims 16384 x 16384 (run-length packed, every
# pixel the first colour) is refused before it is decoded: one line, and the background alone.
home=$work/home
cp -r "$GLIMMERDEEP_HOME" "$home"
perl -e 'my @grey = map { pack("CCCC", $_, $_, $_, 0) } 0 .. 255;
  my $offset = 54 + 4 * 256;
  print "BM", pack("VvvV", $offset + 2, 0, 0, $offset),
    pack("VllvvVVllVV", 40, 16384, 16384, 1, 8, 1, 2, 2835, 2835, 0, 0), @grey, "\0\1"' >"$home/preview.bmp"
start_host 200x150
GLIMMERDEEP_HOME=$home/ "$program" /p "$host" 2>"$work/stderr" &
scene_pid=$!
read -r child geometry <<<"$(preview_child)"
sleep 0.5
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q 'preview.bmp' "$work/stderr" ||
  fail "a preview picture claiming 16384 x 16384: $(head -c 300 "$work/stderr")"
import -window root -crop "200x150+$(xwininfo -id "$child" | awk -F: '/Absolute upper-left X/ { x = $2 }
  /Absolute upper-left Y/ { y = $2 } END { print x + 0 "+" y + 0 }')" +repage "$work/shot.png"
[ "#$(pixel "$work/shot.png" 10 10)" = "$background" ] || fail "a refused preview picture: no background"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true
host_pid=''
wait "$scene_pid" || fail "a refused preview picture: exit status $?"
scene_pid=''
echo "1 passed, 0 failed"
