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
# dB that the band from 16.5 to 20 kHz may lie under that from 1 to 4 kHz, in the middle song. A dull bank, a filter
# or a coarse encoding cuts the top off; a soft song may lie lower up there on its own.
readonly max_top=25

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

# RMS dB of FILE within a band of frequencies, on both channels mixed.
band() { sox "$1" -n remix - sinc "$2" stats 2>&1 | awk '$1 == "RMS" && $2 == "lev" { print $4 }'; }

catalog() { grep -oP '\bSOUND\(\K\w+' "$project/src/catalog/sounds.def"; }
row() { printf '%-32s %8s %7s %7s %8s %6s %6s %8s %6s %6s\n' "$@"; }

row sound seconds "RMS dB" "peak dB" "onset ms" click "gap dB" passages ending "top dB"
levels=() tops=()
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
  start=$(onset "$sound") click=- gap=- count=- ending=- top=-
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
  if holds "$seconds >= $shortest_song"; then
    levels+=("$rms")
    top=$(awk "BEGIN { printf \"%.1f\", $(band "$sound" 1000-4000) - ($(band "$sound" 16500-20000)) }")
    tops+=("$top")
  fi
  row "$name" "$seconds" "$rms" "$peak" "$start" "$click" "$gap" "$count" "$ending" "$top"
done

spread=$(printf '%s\n' "${levels[@]}" | sort -g | awk 'NR == 1 { low = $1 } END { printf "%.2f", $1 - low }')
echo "Loudness spread among songs and themes: $spread dB"
holds "$spread <= $max_spread" || fault "the songs are not evenly loud"
top=$(printf '%s\n' "${tops[@]}" | sort -g | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }')
echo "The middle song's top lies $top dB under its 1 to 4 kHz"
holds "$top <= $max_top" || fault "the songs are dull: their top is cut off"
((faults == 0))
