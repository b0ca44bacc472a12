#!/usr/bin/env bash
# Bakes one ABC score into mastered Ogg Vorbis: music.sh SCORE SOUND_FONT OUT
# docs/music.md describes the scores and their "%%bake" lines.
set -Eeuo pipefail
shopt -s inherit_errexit
export LC_ALL=C
score=$1 font=$2 out=$3

readonly rate=44100
readonly loudness=-17 # dB RMS of every sound.
readonly ceiling=-1.5 # dB; decoded Vorbis peaks higher than what went in.
readonly headroom=14  # dB kept free while mastering, because sox clips between effects.

fail() { echo "$score: $*" >&2; exit 1; }
trap 'fail "could not be baked"' ERR

calc() { awk "BEGIN { printf \"%.10g\", ($1) }"; }
setting() { awk -v name="$1" '$1 == "%%bake" && $2 == name { print $3 }' "$score"; }
# level FILE RMS|Pk
level() { sox "$1" -n stats 2>&1 | awk -v kind="$2" '$1 == kind && $2 == "lev" { print $4 }'; }
# Passes the mix through sox effects.
apply() { sox -V1 "$mix" "$work/next.wav" "$@"; mv "$work/next.wav" "$mix"; }
to_working_level() { calc "$loudness - $headroom - ($(level "$mix" RMS))"; }

render() {
  # Given a wrong path, fluidsynth falls back to another font and still succeeds.
  [[ -r $font ]] || fail "no sound font at $font"
  # abc2midi counts a tempo only in powers of two; in 4096ths it is right to a millisecond a song.
  sed "s|^Q:.*|Q:1/4096=$((1800 * 4096 / steps_per_bar))|" "$score" >"$work/score.abc"
  # abc2midi reports a miscounted bar and goes on, with the voices out of step from there.
  local report
  report=$(abc2midi "$work/score.abc" -NGUI -o "$work/score.mid") || fail "$report"
  if grep -E 'Error|Warning' <<<"$report" >&2; then fail "the score has faults"; fi
  # Loading only the samples that the score plays keeps a compressed bank from being decoded whole for every sound.
  report=$(fluidsynth -niq -r $rate -g 0.15 -O float -F "$mix" -o synth.dynamic-sample-loading=1 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 \
    -o synth.reverb.level=0.7 "$font" "$work/score.mid" 2>&1) || fail "$report"
  if grep -iE 'error|no preset|not found' <<<"$report" >&2; then fail "the score cannot be played"; fi
  [[ $(level "$mix" Pk) =~ ^-[0-5]?[0-9]\. ]] || fail "the score is silent or overloads"
}

# Lays what rings on past the end over the start, where it falls when the piece repeats.
wrap_tail() {
  sox -V1 "$mix" "$work/tail.wav" pad 0 10 trim "$1s"
  apply pad 0 10 trim 0 "$1s"
  sox -V1 -m -v 1 "$mix" -v 1 "$work/tail.wav" "$work/next.wav" trim 0 "$1s"
  mv "$work/next.wav" "$mix"
}

# The sound font reaches up to 20 kHz and is about as bright as wanted, so the tone controls only take away
# rumble and a little of the low middle, where the fuller bass of some instruments clouds the rest. After them
# come a slow 2:1 compressor, which lets the drums' attacks through, a limiter that looks ahead, and an instant
# one for what escapes it.
master() {
  local limit=$((-3 - headroom))
  local wall=-90,-90,$limit,$limit,0,$limit
  apply highpass 30 equalizer 320 1q -2
  apply gain "$(to_working_level)" compand 0.02,0.2 6:-90,-90,-30,-30,0,-15 0 -30
  apply gain "$(to_working_level)" compand 0.0002,0.04 "$wall" 0 -90 0.001
  apply gain "$(to_working_level)" compand 0,0.02 "$wall"
}

encode() {
  local wanted room
  wanted=$(calc "$loudness - ($(level "$mix" RMS))")
  room=$(calc "$ceiling - ($(level "$mix" Pk))")
  sox -V1 "$mix" -C 5 --comment "" "$work/sound.ogg" gain "$(calc "$wanted < $room ? $wanted : $room")"
  (($(calc "$(level "$work/sound.ogg" Pk) < -0.05"))) || fail "the sound clips"
}

[[ -r $score ]] || fail "no such score"
# Beside the output, so that the finished file arrives by a rename, whole or not at all.
work=$(mktemp -d "$out.XXXXXX")
trap 'rm -rf "$work"' EXIT
mix=$work/mix.wav
steps_per_bar=$(sed -n 's|^Q:1/\([1-9][0-9]*\)=1800$|\1|p' "$score")
[[ $steps_per_bar =~ ^[0-9]+$ ]] || fail "needs one tempo, of the form Q:1/N=1800"
loop_bars=$(setting loop)
seconds=$(setting seconds)
[[ $loop_bars =~ ^[0-9]*$ && $seconds =~ ^[0-9.]*$ ]] || fail "a %%bake line lacks its number"

render
if [[ $loop_bars ]]; then
  length=$((loop_bars * steps_per_bar * rate / 30))
  wrap_tail $length
  # Mastered between its own end and start, so that filters and compressor run through the joint.
  apply repeat 2 trim $((length - rate))s $((length + 2 * rate))s
  master
  apply trim ${rate}s ${length}s
elif [[ $seconds ]]; then
  apply trim 0 "$seconds" fade h 0 -0 "$(calc "$seconds / 3")"
  master
else
  master
  apply reverse silence 1 0.01 -75d fade h 0.3 reverse
fi
encode
mv "$work/sound.ogg" "$out"
