#!/usr/bin/env bash
# usage: no_leak.sh BIN-FOLDER sushi-bar|vending close|TERM   (under an X server, such as xvfb-run's; for a build with
# the address sanitizer)
# Starts a game in a real window with the leak checker on, lets it draw, ends it by the window's close or by SIGTERM,
# and expects a clean exit without a leak report.
set -euo pipefail
bin=$1 program=$2 ending=$3
here=$(dirname "$0")
data=$(mktemp -d) logs=$(mktemp -d)
log=$logs/log
end() {
    kill "$game" 2>/dev/null && wait "$game" || true
    rm -rf "$data" "$logs"
}
trap end EXIT
echo '{"playerPrefs": [{"key": "Fullscreen", "value": "0"}, {"key": "Language", "value": "0"}]}' >"$data/Preferences.json"

# Job control keeps SIGTERM's default from being changed in the background.
set -m
cd /
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1 SPDLOG_LEVEL=info ALSOFT_DRIVERS=null \
    "$bin/$program" --data-dir "$data" --seed 1 2>"$log" &
game=$!

# shellcheck source=game_log.sh
source "$here/game_log.sh"
await 120 find_window
await 120 logged "Dictionary built"
# A few frames of the menu, drawn and shown.
xdotool mousemove --window "$window" 100 100 sleep 0.5 mousemove --window "$window" 300 200 sleep 1

if [[ $ending == close ]]; then python3 "$here/close_window.py" "$window"; else kill "-$ending" "$game"; fi
status=0
wait "$game" || status=$?
game=
if grep -q "LeakSanitizer" "$log" || ((status != 0)); then
    echo "$program, ended by $ending, exited with $status:" >&2
    sed -n '/ERROR: LeakSanitizer/,$p' "$log" >&2
    exit 1
fi
