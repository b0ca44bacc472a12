#!/usr/bin/env bash
# Plays the real game in a real window, on a display of its own: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

if [[ -z ${REBOTE_TEST_SCRATCH:-} ]]; then
  REBOTE_TEST_SCRATCH=$(mktemp -d)
  export REBOTE_TEST_SCRATCH
  trap 'rm -rf "$REBOTE_TEST_SCRATCH"' EXIT
  xvfb-run -a -s "-screen 0 1280x800x24 -nocursor -fbdir $REBOTE_TEST_SCRATCH" "$0" "$@"
  exit
fi

scratch=$REBOTE_TEST_SCRATCH
export XDG_DATA_HOME=$scratch XDG_CONFIG_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Not the view's shape, so that there are bars, 60 pixels each above and below.
readonly width=854 height=600 bar=60
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null' EXIT

fail() { echo "FAILED: $*" >&2; cat "$scratch/log" >&2; exit 1; }

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + 40))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.1
  done
}

launch() {
  "$build/rebote" 2>"$scratch/log" &
  game=$!
  window=$(timeout 40 xdotool search --sync --onlyvisible --name '^Rebote$') || fail "no window opens"
  xdotool windowsize --sync "$window" $width $height windowmove "$window" 0 0 windowfocus --sync "$window"
}

# place_of ROOM CLASS: the middle of the instance in the window, once the room has settled.
place_of() {
  printf 'room %s\nstep 120\nlist %s\n' "$1" "$2" | "$build/rebote-drive" |
    sed -n 's/.*"box":\[\([^]]*\)\].*/\1/p' |
    awk -F, -v bar=$bar '{ printf "%d %d", ($1 + $3) / 2, ($2 + $4) / 2 + bar }'
}

click() { xdotool mousemove --window "$window" "${1% *}" "${1#* }" click 1 sleep 0.3; }
# Sounds are streamed, so the one that plays is an open file.
plays() { find "/proc/$game/fd" -lname "*/$1.ogg" 2>/dev/null | grep -q .; }
has_saved() { [[ -s $scratch/rebote/SAVED ]]; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

picture() { cksum <"$scratch/Xvfb_screen0"; }
moves() { [[ $(picture) != $(sleep 0.3 && picture) ]]; }
stands() { ! moves; }
# A screen of a few flat colours packs into a few kilobytes.
shows_art() { (($(gzip -1 <"$scratch/Xvfb_screen0" | wc -c) > 150000)); }

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 "$build/rebote" \
  2>"$scratch/log" && fail "with no display it reports success"
grep -q 'cannot open a window' "$scratch/log" || fail "with no display it does not say so"

launch
await "the title has no music" plays MENU_TIME_LEAPER
title=$(place_of R_TITLE object288)
card=$(place_of R_MENU_PRINCIPAL O_PLAY_INICIA)
entry=$(place_of MENU_LULLABY ENTRA_NIVEL_01)
leave_title() { click "$title" && has_saved; }
# The first click closes any message that a stray one has brought up.
enter_level() { click "$card" && click "$card" && click "$entry" && plays NIVEL_01_LULLABY; }
await "a tap on the title does not lead to the menu" leave_title
await "the first level does not start" enter_level
await "the level is not drawn" shows_art
await "the level does not move" moves
kill -TERM "$game"
wait "$game" || fail "a closed window ends the game with status $?"

# A link's opener that lingers holds nothing up, and that it found no browser is told once it gives up.
mkdir -p "$scratch/bin" "$scratch/rebote"
cat >"$scratch/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s' "\$1" >"$scratch/opened"
until [ -e "$scratch/let_go" ]; do sleep 0.05; done
exit 4
OPENER
chmod +x "$scratch/bin/xdg-open"
printf '[links]\nO_DESCARGA_QVM = "https://example.org/games"\n' >"$scratch/rebote/settings.toml"
rm -f "$scratch/rebote/SAVED"
PATH=$scratch/bin:$PATH launch
next_page=$(place_of R_MENU_PRINCIPAL o_cambia_de_1_a_2)
# The fourth card of the second page leads to a store page's button.
more_games="690 $((265 + bar))"
store_page=$(place_of R_MORE_GAMES_01 O_DESCARGA_QVM)
opened() { [[ $(cat "$scratch/opened" 2>/dev/null) == https://example.org/games ]]; }
open_link() { click "$more_games" && click "$store_page" && opened; }
await "a tap on the title does not lead to the menu" leave_title
click "$next_page"
await "the store page's button opens no page" open_link
await "the game waits for the opener" moves
touch "$scratch/let_go"
await "there is no message when the opener gives up" stands
click "10 10"
await "the message does not close" moves
kill -TERM "$game"
wait "$game" || fail "a closed window ends the game with status $?"
rm "$scratch/rebote/settings.toml"

# With no audio device there is one message, and then the game goes on.
SDL_AUDIODRIVER=none launch
await "nothing is drawn" shows_art
await "there is no message" stands
click "10 10"
await "a click does not close the message" moves
ask_to_leave() { xdotool key Escape sleep 0.5 && stands; }
await "the exit question does not stop the game" ask_to_leave
xdotool key Left Return
await "the game does not end" has_ended
wait "$game" || fail "the game ends with status $?"
game=
