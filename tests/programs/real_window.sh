#!/usr/bin/env bash
# usage: real_window.sh BIN-FOLDER sushi-bar|vending close|INT|TERM|second|quick WIDTH HEIGHT|first|sizes   (under an
# X server, such as xvfb-run's, with no window manager)
# Starts a game in a real window, clicks into it with a real mouse, ends it, and expects a clean exit. With "first" it
# is a first start: the game asks for a full screen, which no window manager grants here, so it must cover the screen
# itself, and give the window back when its settings turn the full screen off. With "sizes" the restaurant starts in a
# window, and its settings ask for the largest size that the screen has no room for, then for a full screen and back:
# the window must stay within the screen, and cover it. A new restaurant game that the window's close ends on its first
# day must be there to continue at the next start, and so must the street that the vending game bought before its close.
# With "second", a second copy started on the same files must say that the game is running there, quit by its button
# and leave the files as they were, and the scripted driver must find them in use too. With "quick", the vending game's wrench is closed by a fast click, whose press and release come within
# one frame, over a machine that is for rent: the click must close the wrench and do nothing else.
set -euo pipefail
bin=$1 program=$2 ending=$3 width=$4 height=${5:-}
here=$(dirname "$0")
data=$(mktemp -d) logs=$(mktemp -d)
log=$logs/log
first=
end() {
    kill -CONT $first "$game" 2>/dev/null || true
    kill $first "$game" 2>/dev/null && wait $first "$game" || true
    rm -rf "$data" "$logs"
}
trap end EXIT

if [[ $width == first ]]; then
    echo '{"playerPrefs": [{"key": "Language", "value": "0"}]}' >"$data/Preferences.json"
elif [[ $width == sizes ]]; then
    echo '{"playerPrefs": [{"key": "Fullscreen", "value": "0"}, {"key": "Language", "value": "0"},
        {"key": "ScreenResolutionIndex", "value": "5"}]}' >"$data/Preferences.json"
else
    echo '{"playerPrefs": [{"key": "Fullscreen", "value": "0"}, {"key": "Language", "value": "0"}]}' >"$data/Preferences.json"
fi

# Job control keeps SIGINT from being ignored in the background.
set -m
cd /
start() {
    # D-Bus and the graphics driver end with memory still allocated; the headless plays check for leaks.
    ASAN_OPTIONS=detect_leaks=0 SPDLOG_LEVEL=info ALSOFT_DRIVERS=null "$bin/$program" --data-dir "$data" --seed 1 \
        2>"$log" &
    game=$!
}
start

# shellcheck source=game_log.sh
source "$here/game_log.sh"

measure() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
# Clicks each named button, or the label that reads so, where the headless driver finds it after the clicks before,
# on a copy of the files (those of the folder named replayed if it is set) or on those of the folder named third; with a
# fourth "quick", as fast as a click can be.
clicks='wait 1\n'
click() {
    local point x y shown copy
    measure
    shown=$((WIDTH * 9 < HEIGHT * 16 ? WIDTH : HEIGHT * 16 / 9))
    copy=$(mktemp -d)
    cp -r "${replayed:-$data}/." "$copy"
    point=$(printf '%bobjects\ntexts\n' "$clicks" | "$bin/playtest" "$1" --data-dir "${3:-$copy}" --language en \
        2>/dev/null | grep -e "/$2\$" -e "	\"$2\"\$" | sed -n 1p | cut -f1)
    rm -rf "$copy"
    x=$((WIDTH / 2 + (${point%,*} - 960) * shown / 1920)) y=$((HEIGHT / 2 + (${point#*,} - 540) * shown / 1920))
    xdotool mousemove --window "$window" "$((x - 9))" "$((y + 4))" sleep 0.2 mousemove --window "$window" "$x" "$y"
    if [[ ${4:-} == quick ]]; then
        xdotool sleep 0.5 click 1 sleep 1
    else
        xdotool sleep 0.5 mousedown 1 sleep 0.5 mouseup 1 sleep 1
    fi
    clicks+="click \"$2\"\nwait 1\n"
    clicked_x=$x clicked_y=$y
}
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
covers_screen() { measure && ((X == 0 && Y == 0 && WIDTH == screen_width && HEIGHT == screen_height)); }
within_screen() { measure && ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)); }
windowed() { within_screen && ((WIDTH < screen_width || HEIGHT < screen_height)); }
expect() {
    local i
    for i in $(seq 30); do
        "$1" && return
        sleep 0.1
    done
    echo "The window is not $1 ($WIDTH x $HEIGHT at $X, $Y on a screen of $screen_width x $screen_height): $2" >&2
    exit 1
}

await 60 find_window
await 60 logged "Dictionary built"
if [[ $width == first ]]; then
    sleep 2
    expect covers_screen "the full screen that a first start asks for"
    # The window that it covered the screen with comes back when the full screen ends.
    click restaurant Settings
    click restaurant Fullscreen
    expect windowed "after turning the first start's full screen off"
    click restaurant Back
elif [[ $width == sizes ]]; then
    sleep 2
    click restaurant Settings
    click restaurant ResolutionDropdown
    click restaurant "1600 × 900"
    expect within_screen "after choosing 1600 x 900"
    ((WIDTH * 9 == HEIGHT * 16)) || { echo "The window lost its shape: $WIDTH x $HEIGHT" >&2 && exit 1; }
    click restaurant Fullscreen
    expect covers_screen "after turning full screen on"
    click restaurant Fullscreen
    expect within_screen "after turning full screen off"
    # The main menu comes back, and the new game below starts from it.
    click restaurant Back
else
    xdotool windowsize "$window" "$width" "$height"
    sleep 2
fi
if [[ $ending == close && $program == sushi-bar ]]; then
    for button in "New Game" Slot1 Normal; do click restaurant "$button"; done
    await 60 logged "sceneLoaded name=Game"
    began=day1
elif [[ $ending == close || $ending == quick ]]; then
    if [[ $ending == quick ]]; then
        # Its clicks go on after the game has saved, and are played again from the start, on files as yet unwritten.
        replayed=$logs/unwritten
        mkdir "$replayed"
    fi
    for button in ToSalarymanCentral AreaUnlockPanel/Sheet/Confirm; do click vending "$button"; done
    await 60 logged "Free unlock used"
    began=street
fi

if [[ $ending == quick ]]; then
    rentals() { grep -c "is rented" "$log" || true; }
    for button in SalarymanCentral_2 Offer1 MachineUnlockPanel/Sheet/Confirm; do click vending "$button"; done
    await 60 logged "is rented"
    confirm_x=$clicked_x confirm_y=$clicked_y
    click vending SalarymanCentral_2
    click vending CloseMiniGame "" quick
    # Had the click gone on to the machine behind, its purchase screen would be up, and this would rent it.
    xdotool mousemove --window "$window" "$confirm_x" "$confirm_y" sleep 0.5 mousedown 1 sleep 0.5 mouseup 1 sleep 1
    [[ $(rentals) == 1 ]] || { echo "The quick click on the wrench's close reached the machine behind" >&2 && exit 1; }
    # And the street takes clicks again, so the wrench is closed.
    for button in SalarymanCentral_3 Offer1 MachineUnlockPanel/Sheet/Confirm; do click vending "$button"; done
    [[ $(rentals) == 2 ]] || { echo "The street took no click after the quick one: $(rentals) rentals" >&2 && exit 1; }
    ending=close
fi

if [[ $ending == second ]]; then
    # Names, sizes, times and contents; not the blocks in use, which the file system may still be settling for what the
    # first copy wrote just before it was held.
    files() { (cd "$data" && ls -la --time-style=full-iso . && md5sum ./* ./.lock) | grep -v -e ' \.\.$' -e '^total '; }
    # Held still, so that whatever changes is the second copy's doing; it keeps its lock meanwhile.
    first=$game first_window=$window log=$logs/second
    kill -STOP "$first"
    before=$(files)
    start
    await 60 find_window
    await 60 logged "Another running program uses"
    xdotool windowsize "$window" "$width" "$height"
    sleep 2
    # On the files themselves, which the driver finds in use as well.
    click "$([[ $program == sushi-bar ]] && echo restaurant || echo vending)" Quit "$data"
    wait "$game"
    if [[ $(files) != "$before" ]]; then
        echo "The second copy changed the files" >&2
        diff <(echo "$before") <(files) >&2 || true
        exit 1
    fi
    kill -CONT "$first"
    game=$first window=$first_window ending=close
fi

if [[ $ending == close ]]; then python3 "$here/close_window.py" "$window"; else kill "-$ending" "$game"; fi
wait "$game"

# A new game closed on its first day is offered by Continue.
if [[ ${began:-} == day1 ]]; then
    start
    await 60 find_window
    await 60 logged "Dictionary built"
    [[ $width == first || $width == sizes ]] || xdotool windowsize "$window" "$width" "$height"
    sleep 2
    clicks='wait 1\n'
    for button in Continue Slot1; do click restaurant "$button"; done
    await 60 logged "Pending load uygulandi — Gün 1,"
    python3 "$here/close_window.py" "$window"
    wait "$game"
fi

# Vending City keeps what was done before its window closed: the street that the free permit bought is open at the next
# start, where the map no longer offers a free one.
if [[ ${began:-} == street ]]; then
    texts=$(printf 'wait 2\ntexts\n' | "$bin/playtest" vending --data-dir "$data" --language en 2>/dev/null)
    if grep -qF '"Pick one for free"' <<<"$texts" || ! grep -qF '"Salaryman Central"' <<<"$texts"; then
        echo "The close lost the street bought with the free permit. The next start showed:" >&2
        echo "$texts" >&2
        exit 1
    fi
fi
