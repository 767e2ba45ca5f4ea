#!/usr/bin/env bash
# usage: refused_options.sh BIN-FOLDER, with a display
# An option that names no folder, or a language that there is not, is refused before the game touches any folder: each
# program's folder is its own, and an empty name would lead to another's.
set -euo pipefail
bin=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME= ALSOFT_DRIVERS=null

refused() {
    local wanted=$1 output status=0
    shift
    # The time limit only keeps a game that was not refused from running on.
    output=$(timeout 120 "$@" 2>&1 </dev/null) || status=$?
    if [[ $status == 0 || $status == 124 || $output != *"$wanted"* ]]; then
        echo "Should have been refused with '$wanted': $* (exit $status): $output" >&2
        exit 1
    fi
}

for program in sushi-bar vending; do
    refused "--data-dir: names no folder" "$bin/$program" --data-dir ""
done
refused "--language: xx not in" "$bin/vending" --data-dir "$home/data" --language xx
if [[ -n $(ls -A "$home") ]]; then
    echo "A refused start left: $(find "$home" -mindepth 1)" >&2
    exit 1
fi
