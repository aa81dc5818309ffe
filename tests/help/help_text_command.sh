#!/usr/bin/env bash
# Help --text from outside: every topic of the tree prints from any working folder, a file
# that cannot be read gives one line on standard error and status 1, usage errors status 2.
#   help_text_command.sh PATH_TO_HELP
set -euo pipefail
help=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

for topic in trouble.rtf Loftdisc.rtf Install.rtf uninstall.rtf Control.rtf Fish.rtf Settings.rtf TunePC.rtf powerm.rtf; do
  text=$("$help" --text "$topic") || fail "$topic: status $?"
  [ "$(printf '%s\n' "$text" | grep -c .)" -ge 5 ] || fail "$topic has less than five lines of text"
  printf '%s' "$text" | grep -q '[{}\\]' && fail "$topic shows RTF markup: $(printf '%s' "$text" | grep -m1 '[{}\\]')"
done
"$help" --text Install.rtf | grep -q 'cmake --install' || fail "Install.rtf does not say how to install"

# What is no regular file is refused at once: a FIFO without a writer would block forever.
mkfifo pipe.rtf
mkdir folder.rtf
for file in no-such-topic.rtf pipe.rtf folder.rtf /dev/zero; do
  set +e
  timeout 60 "$help" --text "$file" >out 2>err; status=$?
  set -e
  [ "$status" -ne 124 ] || fail "$file: still reading after a minute"
  [ "$status" -eq 1 ] || fail "$file gives status $status"
  [ ! -s out ] && [ "$(wc -l <err)" -eq 1 ] || fail "$file: $(cat out err)"
done

"$help" --help | grep -q -- '--text FILE' || fail "--help"
set +e
"$help" --text 2>/dev/null; [ $? -eq 2 ] || fail "--text without a file"
QT_QPA_PLATFORM=offscreen "$help" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "an unknown argument"
set -e
echo "Help --text: all topics read"
