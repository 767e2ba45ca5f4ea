#!/usr/bin/env bash
# usage: refused_options.sh BIN-FOLDER, with a display
# An option that names no folder, a seed that is no seed, a language that there is not or a file of host commands that
# cannot be read is refused, with a line that names the option or the file, before the program touches any folder:
# each program's folder is its own, and an empty name would lead to another's.
set -euo pipefail
bin=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME= ALSOFT_DRIVERS=null

# refused WANTED PROGRAM [ARGUMENT...], where PROGRAM may carry a first argument of its own, as "playtest vending".
refused() {
    local wanted=$1 output status=0 program
    read -ra program <<<"$2"
    shift 2
    # The time limit only keeps a game that was not refused from running on.
    output=$(timeout 120 "$bin/${program[0]}" "${program[@]:1}" "$@" 2>&1 </dev/null) || status=$?
    if [[ $status == 0 || $status == 124 || $output != *"$wanted"* ]]; then
        echo "Should have been refused with '$wanted': ${program[*]} $* (exit $status): $output" >&2
        exit 1
    fi
    if [[ -n $(ls -A "$home") ]]; then
        echo "The refused start of ${program[*]} $* left: $(find "$home" -mindepth 1)" >&2
        exit 1
    fi
}

for program in sushi-bar vending "playtest restaurant" "playtest vending"; do
    refused "--data-dir: names no folder" "$program" --data-dir ""
    for seed in "" -1 99999999999999999999999 18446744073709551616 0x10 " 7" 7x; do
        refused "--seed: takes a whole number from 0 to 18446744073709551615, not \"$seed\"" "$program" \
            --data-dir "$home/data" --seed "$seed"
    done
done
refused "--language: xx not in" vending --data-dir "$home/data" --language xx
for program in sushi-bar "playtest restaurant"; do
    refused "$home/missing: cannot read the host's commands" "$program" --data-dir "$home/data" \
        --host-commands "$home/missing"
done
