#!/usr/bin/env bash
# Bakes one ABC score into Ogg Vorbis: music.sh SCORE SOUND_FONT OUT
set -euo pipefail
score=$1 font=$2 out=$3

fail() { echo "$score: $*" >&2; exit 1; }

# Given a wrong path, fluidsynth falls back to another font and still succeeds.
[[ -r $font ]] || fail "no sound font at $font"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi reports a miscounted bar and goes on, with the voices out of step from there.
report=$(abc2midi "$score" -o "$work/score.mid")
if grep -E 'Error|Warning' <<<"$report" >&2; then fail "the score has faults"; fi

fluidsynth -niq -r 44100 -g 0.5 -O float -F "$work/mix.wav" "$font" "$work/score.mid"
sox "$work/mix.wav" -C 4 "$out" norm -1
