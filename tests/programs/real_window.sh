#!/usr/bin/env bash
# usage: real_window.sh BIN-FOLDER sushi-bar|vending close|INT|TERM WIDTH HEIGHT|first   (under an X server, such as
# xvfb-run's, with no window manager)
# Starts a game in a real window, clicks into it with a real mouse, ends it, and expects a clean exit. With "first" it
# is a first start: the game asks for a full screen, which nothing grants, and must draw into the window it has.
set -euo pipefail
bin=$1 program=$2 ending=$3 width=$4 height=${5:-}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null && wait "$game" || true; rm -rf "$data"' EXIT

if [[ $width == first ]]; then
    echo '{"playerPrefs": [{"key": "Language", "value": "0"}]}' >"$data/Preferences.json"
else
    echo '{"playerPrefs": [{"key": "Fullscreen", "value": "0"}, {"key": "Language", "value": "0"}]}' >"$data/Preferences.json"
fi

# Job control keeps SIGINT from being ignored in the background.
set -m
cd /
# D-Bus and the graphics driver end with memory still allocated; the headless plays check for leaks.
ASAN_OPTIONS=detect_leaks=0 SPDLOG_LEVEL=info ALSOFT_DRIVERS=null "$bin/$program" --data-dir "$data" --seed 1 2>"$data/log" &
game=$!

await() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*" >&2
    tail -n 30 "$data/log" >&2
    exit 1
}
logged() { grep -qF "$1" "$data/log"; }
find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null); }

# Clicks each named button where the headless driver finds it after the clicks before.
clicks='wait 1\n'
click() {
    local point x y shown=$((width * 9 < height * 16 ? width : height * 16 / 9))
    point=$(printf '%bobjects\n' "$clicks" | "$bin/playtest" "$1" --language en 2>/dev/null | grep "/$2\$" | cut -f1)
    x=$((width / 2 + (${point%,*} - 960) * shown / 1920)) y=$((height / 2 + (${point#*,} - 540) * shown / 1920))
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.5 mousedown 1 sleep 0.5 mouseup 1 sleep 1
    clicks+="click \"$2\"\nwait 1\n"
}

await find_window
await logged "Dictionary built"
if [[ $width == first ]]; then
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH height=$HEIGHT
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    if ((width >= screen_width && height >= screen_height)); then
        echo "The window fills the screen ($width x $height), so it cannot show that the game follows its size" >&2
        exit 1
    fi
else
    xdotool windowsize "$window" "$width" "$height"
    sleep 2
fi
if [[ $ending == close && $program == sushi-bar ]]; then
    for button in "New Game" Slot1 Normal; do click restaurant "$button"; done
    await logged "sceneLoaded name=Game"
elif [[ $ending == close ]]; then
    for button in ToSalarymanCentral AreaUnlockPanel/Sheet/Confirm; do click vending "$button"; done
    await logged "Free unlock used"
fi

if [[ $ending == close ]]; then python3 "$here/close_window.py" "$window"; else kill "-$ending" "$game"; fi
wait "$game"
