#!/usr/bin/env bash
# usage: failed_start.sh BIN-FOLDER
# A start that cannot succeed must end with one line that names the fault, and a non-zero exit.
set -euo pipefail
bin=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

expect_failure() {
    local wanted=$1 output
    shift
    if output=$("$@" 2>&1 </dev/null); then
        echo "Should have failed: $*" >&2
        exit 1
    fi
    [[ $output == *"$wanted"* && $(wc -l <<<"$output") == 1 ]] || { echo "Wanted one line with '$wanted', got: $output" >&2; exit 1; }
}

for program in sushi-bar vending; do
    "$bin/$program" --version | grep -q '[0-9]\.[0-9]'
    "$bin/$program" --help | grep -q -- --data-dir
    expect_failure display env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --data-dir "$copy/data"
done

mkdir "$copy/bin" "$copy/assets"
cp "$bin/playtest" "$copy/bin"
cp -rL "$bin/../assets/data" "$copy/assets"
ln -s "$bin"/../assets/{art,audio,text} "$copy/assets"
echo '[{"recipeID": ' >"$copy/assets/data/recipes.json"
expect_failure recipes.json "$copy/bin/playtest" restaurant --scene Game
rm "$copy/assets/data/ingredients.json"
expect_failure ingredients.json "$copy/bin/playtest" restaurant --scene Game
