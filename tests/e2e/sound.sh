#!/usr/bin/env bash
# The bubbling sound of a real run: Pelmora1 /s under Xvfb, its sound written by SDL's disk
# audio driver into a file. The sound loops on past the end of its file, Q silences it, S
# brings it back, and another key ends the aquarium with status 0.
#   sound.sh <path of Pelmora1> <installation folder>
set -euo pipefail

source "$(dirname "$0")/lib/session.sh"

sound_file="$GLIMMERDEEP_HOME/bubbles1.wav"
[ -s "$sound_file" ] || fail "no $sound_file"

start_xvfb

# The mixer writes 44100 frames a second of two 16-bit samples, in real time.
output="$work/output.raw"
bytes_per_second=176400
tenth=$((bytes_per_second / 10))
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$output"
"$program" /s 2>"$work/stderr" &
scene_pid=$!

written() { stat -c %s "$output" 2>/dev/null || echo 0; }
wait_for_bytes() {
  for _ in $(seq 300); do [ "$(written)" -ge "$1" ] && return; sleep 0.1; done
  fail "the sound output stopped growing at $(written) bytes"
}
# The quietest tenth of a second between two byte offsets, as the root mean square of its samples.
quietest() {
  od -An -v -t d2 -j "$1" -N $(($2 - $1)) "$output" | awk -v window=$((tenth / 2)) '
    { for (i = 1; i <= NF; i++) { sum += $i * $i; n++
        if (n == window) { rms = sqrt(sum / n); if (low == "" || rms < low) low = rms; sum = 0; n = 0 } } }
    END { printf "%d\n", low }'
}
loudest() {
  od -An -v -t d2 -j "$1" -N $(($2 - $1)) "$output" |
    awk '{ for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > peak) peak = v } } END { print peak + 0 }'
}
# Every tenth of a second of the stretch is heard: the file's quietest tenth at the
# first-run volume is well above this.
heard_threshold=20

# The sound starts with the scene: the first tenth of a second with anything in it.
start=''
for _ in $(seq 300); do
  now=$(written)
  if [ "$now" -ge "$tenth" ] && [ "$(loudest $((now - tenth)) "$now")" -gt 0 ]; then start=$now; break; fi
  alive || fail "the scene ended by itself"
  sleep 0.1
done
[ -n "$start" ] || fail "no sound within 30 s of the start"

# One second longer than the file: the loop goes on without a silent gap.
file_byte_rate=$(od -An -t u4 -j 28 -N 4 "$sound_file" | tr -d ' ')
file_seconds=$(( ($(stat -c %s "$sound_file") - 44 + file_byte_rate - 1) / file_byte_rate ))
loop_end=$((start + (file_seconds + 1) * bytes_per_second))
wait_for_bytes "$loop_end"
level=$(quietest "$start" "$loop_end")
[ "$level" -gt "$heard_threshold" ] || fail "a silent tenth of a second within the first $((file_seconds + 1)) s (level $level)"

# Q: silence, once the key has reached the scene.
xdotool key q
settle=$(($(written) + bytes_per_second / 2))
wait_for_bytes "$settle"
wait_for_bytes $((settle + bytes_per_second))
peak=$(loudest "$settle" $((settle + bytes_per_second)))
[ "$peak" -eq 0 ] || fail "sound after Q (largest sample $peak)"
alive || fail "Q ended the scene"

# S: the sound is back.
xdotool key s
settle=$(($(written) + bytes_per_second / 2))
wait_for_bytes $((settle + bytes_per_second))
level=$(quietest "$settle" $((settle + bytes_per_second)))
[ "$level" -gt "$heard_threshold" ] || fail "no steady sound after S (level $level)"
alive || fail "S ended the scene"

end_scene_with_a_key
echo "1 passed, 0 failed"
