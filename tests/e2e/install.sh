#!/usr/bin/env bash
# cmake --install into a temporary prefix puts the program, its installation folder (pictures,
# the scene's pictures again at 2x and 3x, sound, Help and its topics), the desktop files, the
# manual page and the package's documents there, and a relative link to the program in the
# screen-saver hosts' folder libexec/xscreensaver; the settings entry names the installed program,
# the screen-saver entry the program by the bare name that MATE looks up in its folders; the installed Pelmora1 /s then finds
# its pictures, and the installed Help its topics, without any environment variable.
#   install.sh <path of Pelmora1> <installation folder>   (GLIMMERDEEP_BUILD_DIR: the build tree)
set -euo pipefail
: "${GLIMMERDEEP_BUILD_DIR:?the build tree}"

source "$(dirname "$0")/lib/session.sh"
unset GLIMMERDEEP_HOME

prefix="$work/prefix"
cmake --install "$GLIMMERDEEP_BUILD_DIR" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
for file in bin/Pelmora1 lib/glimmerdeep/water.bmp lib/glimmerdeep/1Angel1.bmp lib/glimmerdeep/bubbles1.wav \
  lib/glimmerdeep/Help lib/glimmerdeep/Install.rtf \
  share/applications/glimmerdeep-settings.desktop share/applications/screensavers/glimmerdeep.desktop \
  share/xscreensaver/config/Pelmora1.xml share/icons/hicolor/128x128/apps/glimmerdeep.png \
  share/man/man6/Pelmora1.6.gz share/doc/glimmerdeep/copyright share/doc/glimmerdeep/changelog.gz; do
  [ -s "$prefix/$file" ] || fail "cmake --install left out $file"
done
for set in . 2x 3x; do
  [ "$(find "$prefix/lib/glimmerdeep/$set" -maxdepth 1 -name "*.bmp" | wc -l)" -ge 100 ] ||
    fail "fewer than the 100 pictures of the scene in lib/glimmerdeep/$set"
done
[ -x "$prefix/bin/Pelmora1" ] || fail "the installed program cannot be run"
[ "$(readlink "$prefix/libexec/xscreensaver/Pelmora1")" = ../../bin/Pelmora1 ] ||
  fail "libexec/xscreensaver/Pelmora1 is not a relative link to the program"
[ "$(realpath "$prefix/libexec/xscreensaver/Pelmora1")" = "$(realpath "$prefix/bin/Pelmora1")" ] ||
  fail "libexec/xscreensaver/Pelmora1 does not lead to the program"
(cd "$work" && "$prefix/lib/glimmerdeep/Help" --text Install.rtf >"$work/topic.txt") || fail "the installed Help cannot read its topics"
[ -s "$work/topic.txt" ] || fail "the installed Help shows an empty topic"
grep -qx "Exec=$prefix/bin/Pelmora1 /c" "$prefix/share/applications/glimmerdeep-settings.desktop" ||
  fail "the settings entry does not start the installed program's dialog"
grep -qx "Exec=Pelmora1 --root" "$prefix/share/applications/screensavers/glimmerdeep.desktop" ||
  fail "the screen-saver entry does not start the program by its bare name"
grep -q '<command arg="--root"/>' "$prefix/share/xscreensaver/config/Pelmora1.xml" || fail "no --root command"
if command -v desktop-file-validate >/dev/null; then
  for entry in glimmerdeep-settings.desktop screensavers/glimmerdeep.desktop; do
    desktop-file-validate "$prefix/share/applications/$entry" || fail "invalid entry $entry"
  done
fi

start_xvfb
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
"$prefix/bin/Pelmora1" /s 2>"$work/stderr" &
scene_pid=$!
spread=0
for _ in $(seq 30); do
  sleep 1
  alive || fail "the installed program ended by itself"
  import -window root "$work/screen.png"
  spread=$(identify -format '%[fx:standard_deviation]' "$work/screen.png")
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && break
done
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the screen is nearly uniform (deviation $spread)"
grep -q 'installation folder\|\.bmp' "$work/stderr" && fail "the installed program missed its pictures"
end_scene_with_a_key
echo "1 passed, 0 failed"
