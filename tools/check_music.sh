#!/usr/bin/env bash
# Measures every baked sound, prints a table, and fails on what a player would hear:
# check_music.sh BAKED_FOLDER
set -euo pipefail
export LC_ALL=C
baked=${1:?usage: check_music.sh BAKED_FOLDER}
project=$(dirname "$0")/..

readonly max_spread=3     # dB RMS between the loudest and the softest music.
readonly max_peak=-0.05   # dB
readonly max_onset=15     # ms; a step is 33.
readonly max_click=2      # The jump over a loop's joint, against the largest just before it.
readonly max_gap=18       # dB that the 5 ms on either side of the joint may lie below the last 100.
readonly shortest_song=20 # Seconds; anything shorter is an effect or a jingle.
readonly min_ending=9     # Beats after a song's last passage; a level runs on for about 8.
readonly max_ending=20

faults=0
fault() { echo "$*" >&2; faults=$((faults + 1)); }
holds() { awk "BEGIN { exit !($1) }"; }

# samples FILE EFFECT...: one line of time, left and right for each sample.
samples() { sox -V1 "$1" -t dat - "${@:2}" | tr -d '\r' | grep -v '^;'; }

# Milliseconds until the sound first reaches -26 dB.
onset() {
  samples "$1" trim 0 0.2 |
    awk '!found && ($2 ^ 2 > 0.0025 || $3 ^ 2 > 0.0025) { found = 1; at = $1 }
         END { printf "%.1f", found ? at * 1000 : 200 }'
}

# The click and the gap where a loop's end meets its start.
joint() {
  { samples "$1" trim -4410s; samples "$1" trim 0 220s; } | awk '
    function max(a, b) { return a > b ? a : b }
    { jump = sqrt(max(($2 - left) ^ 2, ($3 - right) ^ 2)); left = $2; right = $3; power = $2 ^ 2 + $3 ^ 2 }
    NR <= 4410 { usual += power / 4410 }
    NR > 4190 && NR <= 4410 { before += power / 220; largest = max(largest, jump) }
    NR == 4411 { click = jump }
    NR > 4410 { after += power / 220 }
    END {
      # An end that has died away is a gap too, so the reference is never under -30 dB.
      gap = max(usual, 0.002) / max(before < after ? before : after, 1e-12)
      printf "%.2f %.1f\n", click / max(largest, 0.002), 10 * log(gap) / log(10)
    }'
}

# passages SCORE SECONDS: the whole passages that follow the bar of intro, and the beats left over.
passages() {
  awk -F '[/=]' -v seconds="$2" '/^Q:/ {
    beats = seconds * 30 / ($2 / 4) - 4
    printf "%d %.1f\n", beats / 32, beats % 32
  }' "$1"
}

catalog() { grep -oP '\bSOUND\(\K\w+' "$project/src/catalog/sounds.def"; }
row() { printf '%-32s %8s %7s %7s %8s %6s %6s %8s %6s\n' "$@"; }

row sound seconds "RMS dB" "peak dB" "onset ms" click "gap dB" passages ending
levels=()
for name in $(catalog); do
  score=$project/assets/music/$name.abc
  sound=$baked/$name.ogg
  if ! stats=$(sox "$sound" -n stats 2>&1); then
    fault "$name: missing or unreadable"
    continue
  fi
  read -r seconds rms peak < <(awk '/^Pk lev/ { peak = $4 } /^RMS lev/ { rms = $4 }
                                    /^Length/ { print $3, rms, peak }' <<<"$stats")
  if [[ $rms == -inf ]]; then
    fault "$name: silent"
    continue
  fi
  start=$(onset "$sound") click=- gap=- count=- ending=-
  [[ $(soxi -r "$sound")/$(soxi -c "$sound") == 44100/2 ]] || fault "$name: not 44.1 kHz stereo"
  holds "$peak < $max_peak" || fault "$name: clips"
  holds "$start <= $max_onset" || fault "$name: the first beat is late"
  if grep -q '^%%bake loop' "$score"; then
    read -r click gap < <(joint "$sound")
    holds "$click <= $max_click" || fault "$name: clicks where it loops"
    holds "$gap <= $max_gap" || fault "$name: has a gap where it loops"
  elif holds "$seconds >= $shortest_song"; then
    read -r count ending < <(passages "$score" "$seconds")
    holds "$ending >= $min_ending && $ending <= $max_ending" ||
      fault "$name: is not an intro, whole passages and an ending"
  fi
  if holds "$seconds >= $shortest_song"; then levels+=("$rms"); fi
  row "$name" "$seconds" "$rms" "$peak" "$start" "$click" "$gap" "$count" "$ending"
done

spread=$(printf '%s\n' "${levels[@]}" | sort -g | awk 'NR == 1 { low = $1 } END { printf "%.2f", $1 - low }')
echo "Loudness spread among songs and themes: $spread dB"
holds "$spread <= $max_spread" || fault "the songs are not evenly loud"
((faults == 0))
