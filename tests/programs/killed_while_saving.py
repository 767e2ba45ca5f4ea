#!/usr/bin/env python3
"""usage: killed_while_saving.py BIN-FOLDER KILLS [SEED]

Plays both games and kills them at random moments, KILLS times in all, half each. After every kill each file of the
player must be whole, and at the next start no temporary file of an earlier run may remain, nor may the game find a
file that it cannot read (it would move it aside as <name>.damaged-...). Prints the figures at the end.
"""

import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

BIN = Path(sys.argv[1]).resolve()
KILLS = int(sys.argv[2])
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
ASSETS = BIN.parent / "assets"
TEMPORARY = re.compile(r"\.(\d+)\.tmp$")
LOCK = ".lock"

# Endless play that saves often: the restaurant saves each morning, the vending game on every change.
RESTAURANT_START = {
    False: 'wait 12\nclick "New Game"\nclick Slot1\nclick Mayhem\nwait 2\n',
    True: 'wait 12\nclick Continue\nclick Slot1\nwait 2\n',
}
GAMES = {
    "restaurant": (["--no-tutorial"], (0.3, 6.0)),
    "vending": (["--developer"], (0.3, 2.5)),
}


def decrypt(path):
    with open(ASSETS / "data" / "save_encryption.json") as file:
        secret = json.load(file)
    return subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-in", path, "-K", secret["password"].encode().hex(),
         "-iv", secret["vector"].encode().hex()], capture_output=True, check=True).stdout


def check_whole(folder):
    """Every file of the player parses; yields the temporary files left behind."""
    left = []
    for path in sorted(folder.iterdir()):
        name = path.name
        if ".damaged-" in name:
            raise SystemExit(f"the game found a file it could not read: {path}")
        if TEMPORARY.search(name):
            left.append(path)
            continue
        if name == LOCK:
            continue
        content = decrypt(path) if name.endswith("䕡.xg") else path.read_bytes()
        try:
            json.loads(content)
        except (ValueError, UnicodeDecodeError) as fault:
            raise SystemExit(f"{path} is torn: {fault}")
    return left


def script(game, folder):
    if game == "vending":
        return "autoplay 100000\n"
    return RESTAURANT_START[(folder / "SaveSlot_0.json").exists()] + "autoplay 100000\n"


def run(game, folder, seconds):
    """Starts the game and kills it after that many seconds; false when it ended before."""
    options, _ = GAMES[game]
    process = subprocess.Popen([BIN / "playtest", game, "--data-dir", folder, *options], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.stdin.write(script(game, folder).encode())
    process.stdin.close()
    try:
        process.wait(seconds)
        return False, process.pid
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        return True, process.pid


def main():
    random.seed(SEED)
    with tempfile.TemporaryDirectory() as scratch:
        folders = {game: Path(scratch) / game for game in GAMES}
        for folder in folders.values():
            folder.mkdir()
        killed = ended = left_behind = 0
        earlier = {game: set() for game in GAMES}
        for turn in range(KILLS):
            game = list(GAMES)[turn % len(GAMES)]
            folder = folders[game]
            was_killed, pid = run(game, folder, random.uniform(*GAMES[game][1]))
            killed += was_killed
            ended += not was_killed
            left = check_whole(folder)
            # The run that just ended may leave its own; those of earlier runs went when it started.
            stale = [path for path in left if int(TEMPORARY.search(path.name)[1]) in earlier[game]]
            if stale:
                raise SystemExit(f"temporary files survived a start: {stale}")
            left_behind += len(left)
            earlier[game].add(pid)

        # One last start of each that ends normally sweeps what the last kills left.
        for game, folder in folders.items():
            options, _ = GAMES[game]
            subprocess.run([BIN / "playtest", game, "--data-dir", folder, *options], input=b"wait 1\n",
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            if check_whole(folder):
                raise SystemExit(f"temporary files survived the last start in {folder}")
            print(f"{game}: {sorted(path.name for path in folder.iterdir())}")
        print(f"{killed} killed, {ended} ended by themselves; {left_behind} temporary files left by kills, "
              "none after the next start; every file whole")


if __name__ == "__main__":
    main()
