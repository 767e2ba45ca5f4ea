#!/usr/bin/env bash
# usage: close_mid_day.sh BIN-FOLDER en|zh_s WIDTH HEIGHT   (under an X server, such as xvfb-run's, with or without a
# window manager)
# Starts a new restaurant game in a real window, takes its first lesson, earns money by the developer's key, and closes
# the window as a window manager does, in the middle of the first day. The slot must keep the money and the lesson, as
# Save and Quit keeps them; the next start's Continue must play the day again with that money, and say so in the
# player's language.
set -euo pipefail
bin=$1 language=$2 width=$3 height=$4
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d) logs=$(mktemp -d)
log=$logs/first
game=
end() {
    [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" || true
    rm -rf "$data" "$logs"
}
trap end EXIT

case $language in
    en)
        index=0
        told="The game was closed during day 1, so that day is played again from its start. The money you had then is kept."
        ;;
    zh_s)
        index=4
        told="游戏在第 1 天中途被关闭，因此这一天将从头重玩。你当时拥有的金钱已保留。"
        ;;
    *) echo "No such language here: $language" >&2 && exit 2 ;;
esac
echo "{\"playerPrefs\": [{\"key\": \"Fullscreen\", \"value\": \"0\"}, {\"key\": \"Language\", \"value\": \"$index\"}]}" \
    >"$data/Preferences.json"

set -m
cd /
start() {
    ASAN_OPTIONS=detect_leaks=0 SPDLOG_LEVEL=info ALSOFT_DRIVERS=null "$bin/sushi-bar" --data-dir "$data" --seed 1 \
        2>"$log" &
    game=$!
}
# shellcheck source=game_log.sh
source "$here/game_log.sh"
# The frame is 1920 x 1080, letterboxed into the window.
shown=$((width * 9 < height * 16 ? width : height * 16 / 9))
press() {
    local x=$((width / 2 + ($1 - 960) * shown / 1920)) y=$((height / 2 + ($2 - 540) * shown / 1920))
    xdotool mousemove --window "$window" "$((x - 9))" "$((y + 4))" sleep 0.2 mousemove --window "$window" "$x" "$y" \
        sleep 0.4 mousedown 1 sleep 0.12 mouseup 1 sleep 0.5
}
# Each named button where the headless driver finds it after the presses before, on a copy of the files.
presses='wait 1\n'
click() {
    local point copy
    copy=$(mktemp -d)
    cp -r "$data/." "$copy"
    point=$(printf '%bobjects\n' "$presses" | "$bin/playtest" restaurant --data-dir "$copy" --language en 2>/dev/null |
        grep "/$1\$" | sed -n 1p | cut -f1)
    rm -rf "$copy"
    [[ -n $point ]] || { echo "No $1 on the screen" >&2 && exit 1; }
    press "${point%,*}" "${point#*,}"
    sleep 1
    presses+="click \"$1\"\nwait 1\n"
}
open_window() {
    start
    await 300 find_window
    await 300 logged "Dictionary built"
    xdotool windowsize "$window" "$width" "$height"
    sleep 2
    presses='wait 1\n'
}
close_window() {
    python3 "$here/close_window.py" "$window"
    local status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || { echo "The game ended with $status when its window was closed" >&2 && exit 1; }
}
slot() { python3 -c "import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$data/SaveSlot_0.json" "$1"; }

open_window
for button in "New Game" Slot1 Normal; do click "$button"; done
await 300 logged "Slot 0 kaydedildi — Gün 1, Para \$1000"
# The first lesson: its OK, once its text is in.
await 300 logged "Step gosterildi: 9001 "
until_logged "Adim tamamlandi: 9001" press 1488 703
# Money in the middle of the day, with the pointer over the window that takes the key.
xdotool mousemove --window "$window" $((width / 2)) $((height / 4))
until_logged "[GameManager] M: 500 money added, 1500 in all" xdotool key m
close_window

[[ $(slot totalMoney) == 1500.0 ]] || { echo "The close kept \$$(slot totalMoney) of \$1500" >&2 && exit 1; }
[[ $(slot currentDay) == 1 ]] || { echo "The close saved day $(slot currentDay), not day 1" >&2 && exit 1; }
[[ $(slot completedTutorialIDs) == *9001* ]] || { echo "The close lost the lesson done: $(slot completedTutorialIDs)" >&2 && exit 1; }

# What the next start's Continue shows, on a copy of the files as the close left them.
shown_text=$(printf 'wait 1\nclick Continue\nwait 1\nclick Slot1\nwait 3\ntexts\n' |
    "$bin/playtest" restaurant --data-dir "$(cp -r "$data" "$logs/closed" && echo "$logs/closed")" --language "$language" \
        2>/dev/null | cut -f2-)

log=$logs/second
open_window
for button in Continue Slot1; do click "$button"; done
await 300 logged "Pending load uygulandi — Gün 1, Para \$1500"
await 300 logged "Slot 0 was saved on quitting during day 1, which is played again"
# The lesson done is not given again: the day goes on with the next.
await 300 logged "Step gosterildi: 90051"
logged "Step gosterildi: 9001 " && { echo "The lesson done was given again" >&2 && exit 1; }
close_window

grep -qF "\"$told\"" <<<"$shown_text" || {
    echo "Continue did not say that the day is played again. It showed:" >&2
    echo "$shown_text" >&2
    exit 1
}
