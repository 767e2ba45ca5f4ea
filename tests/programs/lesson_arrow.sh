#!/usr/bin/env bash
# usage: lesson_arrow.sh BIN-FOLDER WIDTH HEIGHT   (under an X server, such as xvfb-run's, with no window manager)
# Plays the first lessons of a new game with a real mouse in a real window, as far as the one that says to take the
# arrow on the left to the kitchen, and presses that arrow while the lesson's text is still up: the room must change.
set -euo pipefail
bin=$1 width=$2 height=$3
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null && wait "$game" || true; rm -rf "$data"' EXIT
echo '{"playerPrefs": [{"key": "Fullscreen", "value": "0"}, {"key": "Language", "value": "0"}]}' >"$data/Preferences.json"

set -m
cd /
ASAN_OPTIONS=detect_leaks=0 SPDLOG_LEVEL=info ALSOFT_DRIVERS=null "$bin/sushi-bar" --data-dir "$data" --seed 1 2>"$data/log" &
game=$!

log=$data/log
# shellcheck source=game_log.sh
source "$(dirname "$0")/game_log.sh"
started=$SECONDS
note() { echo "$((SECONDS - started)) s: $*" >&2; }

# The frame is 1920 x 1080, letterboxed into the window. Points are the headless driver's, in pixels of the frame.
shown=$((width * 9 < height * 16 ? width : height * 16 / 9))
x_of() { echo $((width / 2 + ($1 - 960) * shown / 1920)); }
y_of() { echo $((height / 2 + ($1 - 540) * shown / 1920)); }
place_of() {
    local point
    point=$(printf 'wait 2\nobjects\n' | "$bin/playtest" restaurant --scene Game --no-tutorial --language en 2>/dev/null |
        grep -F "$1" | head -n 1 | cut -f1)
    [[ -n $point ]] || { echo "No $1 on the counter" >&2 && exit 1; }
    echo "${point%,*} ${point#*,}"
}
# A pointer comes to the place before it presses, as a hand's does.
click() {
    xdotool mousemove --window "$window" "$(x_of "$1")" "$(y_of "$2")" sleep 0.4 mousedown 1 sleep 0.12 mouseup 1 sleep 0.5
}
drag() {
    local step
    xdotool mousemove --window "$window" "$(x_of "$1")" "$(y_of "$2")" sleep 0.4 mousedown 1 sleep 0.15
    for step in $(seq 12); do
        xdotool mousemove --window "$window" "$(x_of $(($1 + ($3 - $1) * step / 12)))" \
            "$(y_of $(($2 + ($4 - $2) * step / 12)))" sleep 0.03
    done
    xdotool sleep 0.2 mouseup 1 sleep 0.5
}
# Round and round over the grater, holding the root, until the log says the wasabi is grated: a frame counts one move
# of the root, so a slow machine takes more rounds.
rub() {
    local circles
    circles=$(awk -v x="$3" -v y="$4" -v w="$width" -v h="$height" -v s="$shown" -v id="$window" 'BEGIN {
        for (turn = 1; turn <= 240; ++turn) {
            printf "mousemove --window %s %d %d sleep 0.015 ", id, w / 2 + (x + 140 * cos(turn * 0.35) - 960) * s / 1920,
                h / 2 + (y + 140 * sin(turn * 0.35) - 540) * s / 1920
        }
    }')
    xdotool mousemove --window "$window" "$(x_of "$1")" "$(y_of "$2")" sleep 0.4 mousedown 1 sleep 0.15
    for _ in $(seq 30); do
        # shellcheck disable=SC2086
        xdotool $circles
        logged "$5" && break
    done
    xdotool mouseup 1 sleep 0.5
}

read -r jar_x jar_y < <(place_of "/Matcha Jar")
read -r cup_x cup_y < <(place_of "/TeaCup")
read -r kettle_x kettle_y < <(place_of "/Teakettle")
read -r bottle_x bottle_y < <(place_of "/SoySauceBottle")
read -r bowl_x bowl_y < <(place_of "/SoySauceBowl")
read -r root_x root_y < <(place_of "/WasabiRoot")
read -r grater_x grater_y < <(place_of "/WasabiGrater")
read -r big_x big_y < <(place_of "/MainWasabiBowl")
read -r small_x small_y < <(place_of "/WasabiBowl")
read -r bell_x bell_y < <(place_of "/Bell")
read -r arrow_x arrow_y < <(place_of "/OrderToKitchen")
ok_x=1488 ok_y=703 guest_x=409 guest_y=290 popup_root_x=1190 popup_root_y=550 popup_grater_x=810 popup_grater_y=567

await 300 find_window
await 300 logged "Dictionary built"
xdotool windowsize "$window" "$width" "$height"
sleep 2
# New Game, the first slot, Normal: each where the headless driver finds it after the presses before.
presses='wait 1\n'
for button in "New Game" Slot1 Normal; do
    point=$(printf '%bobjects\n' "$presses" | "$bin/playtest" restaurant --language en 2>/dev/null | grep "/$button\$" |
        cut -f1)
    click "${point%,*}" "${point#*,}"
    sleep 1
    presses+="click \"$button\"\nwait 1\n"
done
await 300 logged "Step gosterildi: 9001"
note "the first lesson"
sleep 5
until_logged "Step gosterildi: 90051" click $ok_x $ok_y
sleep 2
until_logged "Step gosterildi: 9005 " click "$bell_x" "$bell_y"
sleep 6
until_logged "Step gosterildi: 90060" click $ok_x $ok_y
note "tea"
sleep 4
until_logged "Herb eklendi" drag "$jar_x" "$jar_y" "$cup_x" "$cup_y"
click "$kettle_x" "$kettle_y"
sleep 5
until_logged "StartFilling BAŞLADI" drag "$kettle_x" "$kettle_y" "$cup_x" "$cup_y"
sleep 3
until_logged "Step gosterildi: 90070" drag "$cup_x" "$cup_y" $guest_x $guest_y
note "soy sauce"
sleep 4
pour_and_serve() {
    drag "$bottle_x" "$bottle_y" "$bowl_x" "$bowl_y"
    sleep 3
    drag "$bowl_x" "$bowl_y" $guest_x $guest_y
}
until_logged "Step gosterildi: 90080" pour_and_serve
note "wasabi"
sleep 4
drag "$root_x" "$root_y" "$grater_x" "$grater_y"
sleep 1
rub $popup_root_x $popup_root_y $popup_grater_x $popup_grater_y "ApplyGlowOverride target='MainWasabiBowl' step=90080"
sleep 2
serve_wasabi() {
    drag "$big_x" "$big_y" "$small_x" "$small_y"
    sleep 1
    drag "$small_x" "$small_y" $guest_x $guest_y
}
until_logged "Step gosterildi: 90085" serve_wasabi
note "the arrow to the kitchen"

# Read to its end, and press the arrow that it names while it is still up.
sleep 5
logged "Adim tamamlandi: 90085" && { echo "The lesson was closed before its arrow was pressed" >&2 && exit 1; }
click "$arrow_x" "$arrow_y"
await 300 logged "FireTrigger(FirstOrderThenKitchen) → step 90090"
