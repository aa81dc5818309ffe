#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian and a user meet it: lintian, Debian's checker,
# finds no error in it (its warnings are shown); apt installs it with its dependencies; the
# installed Pelmora1 /s shows the aquarium from /usr under Xvfb without any environment variable;
# and apt remove leaves nothing of it behind. Needs root (or sudo) and changes the system's
# packages while it runs; not part of the test suite for that reason.
#   scripts/check-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build}")
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
work=$(mktemp -d)
xvfb_pid='' scene_pid=''
cleanup() {
  [ -n "$scene_pid" ] && kill "$scene_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
seconds_since() { awk -v s="$1" -v e="$(date +%s%N)" 'BEGIN { printf "%.1f", (e - s) / 1e9 }'; }

scripts/build.sh "$build_dir" >/dev/null
(cd "$build_dir" && rm -f glimmerdeep_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
package=$(ls "$build_dir"/glimmerdeep_*.deb)
echo "package: $(basename "$package"), $(du -k "$package" | cut -f1) kB"
echo "depends: $(dpkg-deb -f "$package" Depends)"

command -v lintian >/dev/null ||
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends lintian >/dev/null
lintian_status=0
lintian --fail-on error "$package" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" | sed 's/^/lintian: /' || true
[ "$lintian_status" -eq 0 ] || fail "lintian finds errors in the package"
echo "lintian: no error"
dpkg-query -W glimmerdeep >/dev/null 2>&1 && fail "glimmerdeep is installed already; remove it first"

started=$(date +%s%N)
# apt reads the package as the unprivileged _apt user: give it a copy it can read.
cp "$package" "$work/" && chmod 755 "$work" && chmod 644 "$work/$(basename "$package")"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$work/$(basename "$package")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt install"; }
echo "apt install: $(seconds_since "$started") s"
dpkg-query -L glimmerdeep >"$work/files"
for file in /usr/bin/Pelmora1 /usr/libexec/xscreensaver/Pelmora1 \
  /usr/lib/glimmerdeep/water.bmp /usr/lib/glimmerdeep/bubbles1.wav \
  /usr/lib/glimmerdeep/2x/water.bmp /usr/lib/glimmerdeep/3x/water.bmp \
  /usr/share/applications/glimmerdeep-settings.desktop /usr/share/applications/screensavers/glimmerdeep.desktop \
  /usr/share/xscreensaver/config/Pelmora1.xml /usr/share/man/man6/Pelmora1.6.gz \
  /usr/share/doc/glimmerdeep/copyright /usr/share/doc/glimmerdeep/changelog.gz; do
  [ -s "$file" ] || fail "the package did not install $file"
done
grep -qx 'Exec=/usr/bin/Pelmora1 /c' /usr/share/applications/glimmerdeep-settings.desktop || fail "settings entry"
man -w Pelmora1 >/dev/null 2>&1 || fail "man finds no manual page of Pelmora1"

# The installed program, as any user would start it: no GLIMMERDEEP_HOME.
display=95
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
env -u GLIMMERDEEP_HOME XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy /usr/bin/Pelmora1 /s 2>"$work/stderr" &
scene_pid=$!
spread=0
for _ in $(seq 30); do
  sleep 1
  kill -0 "$scene_pid" 2>/dev/null || fail "the installed program ended by itself: $(cat "$work/stderr")"
  import -window root "$work/screen.png"
  spread=$(identify -format '%[fx:standard_deviation]' "$work/screen.png")
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && break
done
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the screen is nearly uniform (deviation $spread)"
grep -q 'installation folder\|\.bmp' "$work/stderr" && fail "the installed program missed its pictures"
cp "$work/screen.png" /tmp/glimmerdeep-deb-run.png
xdotool key x
status=0
wait "$scene_pid" || status=$?
scene_pid=''
[ "$status" -eq 0 ] || fail "exit status $status after a key"
echo "/usr/bin/Pelmora1 /s: the aquarium shown (screenshot /tmp/glimmerdeep-deb-run.png), a key ended it"

started=$(date +%s%N)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq glimmerdeep >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt remove"; }
echo "apt remove: $(seconds_since "$started") s"
# Every path of the package that is its own (the shared folders such as /usr/bin stay).
left=$(grep -i 'glimmerdeep\|pelmora1' "$work/files" | while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done)
[ -z "$left" ] || fail "left behind: $left"
[ "$(dpkg-query -W -f='${db:Status-Status}' glimmerdeep 2>/dev/null || true)" = installed ] &&
  fail "the package is still installed"
echo "apt remove left nothing behind"
echo "PASS"
