#!/usr/bin/env python3
"""usage: killed_while_saving.py BIN-FOLDER KILLS [SEED]

Plays both games and kills them at random moments, KILLS times in all, half each. After every kill each file of the
player must be whole and hold at least the last day that the game said it had saved. At the next start no temporary
file of an earlier run may remain, nor may the game find a file that it cannot read (it would move it aside as
<name>.damaged-...), and the game must go on from the day last saved, or the one before it.

Then it damages each game's save and, where strace can stop a program at a chosen system call, kills the next start
right after it moved the damaged file aside and before it put the save before back in its place. Every start after
that must go on from the day of the save before. Prints the figures at the end.
"""

import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

BIN = Path(sys.argv[1]).resolve()
KILLS = int(sys.argv[2])
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
ASSETS = BIN.parent / "assets"
TEMPORARY = re.compile(r"\.(\d+)\.tmp$")
LOCK = ".lock"
# A build with the address sanitizer refuses to start after the library that stdbuf preloads, unless told not to mind.
ASAN_OPTIONS = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))

# Endless play that saves often: the restaurant saves each morning, the vending game on every change.
RESTAURANT_START = {
    False: 'wait 12\nclick "New Game"\nclick Slot1\nclick Mayhem\nwait 2\n',
    True: 'wait 12\nclick Continue\nclick Slot1\nwait 2\n',
}
GAMES = {
    "restaurant": (["--no-tutorial"], (0.3, 6.0)),
    "vending": (["--developer", "--language", "en"], (0.3, 2.5)),
}
# What each game says when it has saved a day, and on which day it goes on after a start.
SAVED = {
    "restaurant": re.compile(r"\[SushiSaveManager\] Slot 0 kaydedildi — Gün (\d+)"),
    "vending": re.compile(r"^day (\d+) money", re.MULTILINE),  # The day played; the next one is saved.
}
LANDED = {
    "restaurant": re.compile(r"\[SushiSaveManager\] Pending load uygulandi — Gün (\d+)"),
    "vending": re.compile(r'^\d+,\d+\t"Day \\n(\d+)"$', re.MULTILINE),
}


def decrypt(path):
    with open(ASSETS / "data" / "save_encryption.json") as file:
        secret = json.load(file)
    return subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-in", path, "-K", secret["password"].encode().hex(),
         "-iv", secret["vector"].encode().hex()], capture_output=True, check=True).stdout


def check_whole(folder, damaged=None):
    """Every file of the player parses but those kept aside with the content `damaged`; yields the temporary files left
    behind."""
    left = []
    for path in sorted(folder.iterdir()):
        name = path.name
        if ".damaged-" in name:
            if path.read_bytes() == damaged:
                continue
            raise SystemExit(f"the game found a file it could not read: {path}")
        if TEMPORARY.search(name):
            left.append(path)
            continue
        if name == LOCK:
            continue
        # The vending store's save before is in whichever form the store lay on disk.
        forms = [decrypt] if name.endswith("䕡.xg") else [Path.read_bytes, decrypt] if name.endswith(".xg.previous") \
            else [Path.read_bytes]
        for form in forms:
            try:
                json.loads(form(path))
                break
            except (ValueError, UnicodeDecodeError, subprocess.CalledProcessError) as fault:
                if form == forms[-1]:
                    raise SystemExit(f"{path} is torn: {fault}")
    return left


def saved_day(game, folder):
    """The day in the game's file, or None before its first save."""
    if game == "restaurant":
        path = folder / "SaveSlot_0.json"
        return json.loads(path.read_bytes())["currentDay"] if path.exists() else None
    for name, read in (("PlayerData.xg", Path.read_bytes), ("PlayerData䕡.xg", decrypt)):
        if (folder / name).exists():
            strings = json.loads(read(folder / name))["strings"]
            stored = dict(zip(strings["keys"], strings["values"])).get("DaySaveData")
            return json.loads(stored)["currentDay"] if stored else None
    return None


def script(game, folder, plays, told):
    """Goes on from the save, after the notice of the restaurant's main menu if the player is told something, and plays
    on if asked."""
    play = "autoplay 100000\n" if plays else ""
    if game == "vending":
        return "wait 1\ntexts\n" + play
    # A slot whose file is missing beside its save before is a slot to continue.
    has_slot = any((folder / name).exists() for name in ("SaveSlot_0.json", "SaveSlot_0.json.previous"))
    start = RESTAURANT_START[has_slot]
    if told:
        start = start.replace("wait 12\n", "wait 12\nclick SaveNotice/Sheet/Ok\nwait 1\n", 1)
    return start + play


def run(game, folder, seconds, under=(), plays=True, told=False):
    """Starts the game, under another program if asked, and kills it after that many seconds. Yields whether it was
    killed, its process id, the days it said it saved, and the day it went on from, if it got so far."""
    options, _ = GAMES[game]
    # Line by line, so that a kill loses none of what was said.
    process = subprocess.Popen([*under, "stdbuf", "-oL", BIN / "playtest", game, "--data-dir", folder, *options],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               env={**os.environ, "SPDLOG_LEVEL": "info", "ASAN_OPTIONS": ASAN_OPTIONS})
    try:
        said, _ = process.communicate(script(game, folder, plays, told).encode(), timeout=seconds)
        killed = False
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        said, _ = process.communicate()
        killed = True
    killed = killed or process.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL)
    said = said.decode(errors="replace")
    days = [int(day) + (game == "vending") for day in SAVED[game].findall(said)]
    landed = LANDED[game].search(said)
    return killed, process.pid, days, int(landed[1]) if landed else None


def play_until_saved(game, folder, saves):
    """Starts the game and plays on until it has said that many times that it saved, however long that takes on a busy
    machine, then kills it."""
    options, _ = GAMES[game]
    process = subprocess.Popen(["stdbuf", "-oL", BIN / "playtest", game, "--data-dir", folder, *options],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               env={**os.environ, "SPDLOG_LEVEL": "info", "ASAN_OPTIONS": ASAN_OPTIONS})
    process.stdin.write(script(game, folder, True, False).encode())
    process.stdin.close()
    # Only a game that hangs meets this.
    guard = threading.Timer(LONGEST_RUN, process.kill)
    guard.start()
    said = 0
    try:
        for line in process.stdout:
            said += bool(SAVED[game].search(line.decode(errors="replace")))
            if said >= saves:
                break
    finally:
        process.kill()
        process.wait()
        guard.cancel()
    return said


# The file of each game that a save replaces, and the name of its save before.
SAVES = {
    "restaurant": (["SaveSlot_0.json"], "SaveSlot_0.json.previous"),
    "vending": (["PlayerData.xg", "PlayerData䕡.xg"], "PlayerData.xg.previous"),
}
# The first system calls on the save before that come after the damaged file went aside: the restaurant links the save
# before to put it back, and the vending game reads it to write it back.
PUTTING_BACK = {"restaurant": "link,linkat", "vending": "open,openat"}
DAMAGE = b"{damaged"
# Seconds after which a start that should end by itself, or be killed at a system call, counts as hung.
LONGEST_RUN = 900


def previous_day(game, folder):
    """The day in the game's save before."""
    path = folder / SAVES[game][1]
    if game == "restaurant":
        return json.loads(path.read_bytes())["currentDay"]
    for form in (Path.read_bytes, decrypt):
        try:
            strings = json.loads(form(path))["strings"]
            stored = dict(zip(strings["keys"], strings["values"])).get("DaySaveData")
            # A business saved before its first day ended has no day of its own yet, and goes on from the first.
            return json.loads(stored)["currentDay"] if stored else 1
        except (ValueError, UnicodeDecodeError, subprocess.CalledProcessError):
            pass
    raise SystemExit(f"{path} is torn")


def kill_while_putting_back(game, folder):
    """Damages the game's save and kills the next start as it begins to put the save before back, after it moved the
    damaged file aside. Every start after must go on from the day of the save before. Yields how many starts did."""
    names, previous = SAVES[game]
    # A save and the save before it.
    for _ in range(10):
        if (folder / previous).exists() and any((folder / name).exists() for name in names):
            break
        play_until_saved(game, folder, 2)
    else:
        raise SystemExit(f"{game} kept no save before after ten plays that each saved twice")
    main_file = next(folder / name for name in names if (folder / name).exists())
    expected = previous_day(game, folder)
    # In place of the file, not inside it: where the save before is a second name of the same file, as a kill between
    # keeping it and saving anew leaves them, damage inside it would reach both.
    damaged = folder / "damaged.part"
    damaged.write_bytes(DAMAGE)
    damaged.replace(main_file)
    calls = PUTTING_BACK[game]
    strace = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"trace={calls}", "-e", f"inject={calls}:signal=KILL",
              "-P", str(folder / previous)]
    killed, _, _, _ = run(game, folder, LONGEST_RUN, strace, plays=False)
    if not killed:
        raise SystemExit(f"{game} was not killed while it put the save before back")
    if any((folder / name).exists() for name in names):
        raise SystemExit(f"{game} was killed after it put the save before back, not before")
    if not any(path.read_bytes() == DAMAGE for path in folder.glob("*.damaged-*")):
        raise SystemExit(f"{game} did not move the damaged file aside before it was killed")
    check_whole(folder, DAMAGE)

    # The first start tells the player which day came back.
    for start in range(2):
        _, _, _, landed = run(game, folder, LONGEST_RUN, plays=False, told=start == 0)
        if landed != expected:
            raise SystemExit(f"{game} went on from day {landed} at start {start + 1} after the kill, though the save "
                             f"before holds day {expected}")
        check_whole(folder, DAMAGE)
    return 2


def main():
    random.seed(SEED)
    with tempfile.TemporaryDirectory() as scratch:
        folders = {game: Path(scratch) / game for game in GAMES}
        for folder in folders.values():
            folder.mkdir()
        killed = ended = left_behind = 0
        earlier = {game: set() for game in GAMES}
        # Of the starts that got as far as going on from a save: on the last saved day, on the one before it.
        landings = {game: [0, 0] for game in GAMES}
        for turn in range(KILLS):
            game = list(GAMES)[turn % len(GAMES)]
            folder = folders[game]
            last_saved = saved_day(game, folder)
            was_killed, pid, saved, landed = run(game, folder, random.uniform(*GAMES[game][1]))
            killed += was_killed
            ended += not was_killed
            if landed is not None and last_saved is not None:
                if landed not in (last_saved, last_saved - 1):
                    raise SystemExit(f"{game} went on from day {landed}, though day {last_saved} was saved")
                landings[game][landed != last_saved] += 1
            left = check_whole(folder)
            on_disk = saved_day(game, folder)
            if saved and (on_disk is None or on_disk < saved[-1]):
                raise SystemExit(f"{game} said it saved day {saved[-1]}, but its file holds day {on_disk}")
            # The run that just ended may leave its own; those of earlier runs went when it started.
            stale = [path for path in left if int(TEMPORARY.search(path.name)[1]) in earlier[game]]
            if stale:
                raise SystemExit(f"temporary files survived a start: {stale}")
            left_behind += len(left)
            earlier[game].add(pid)

        put_back = {}
        if shutil.which("strace"):
            for game, folder in folders.items():
                put_back[game] = kill_while_putting_back(game, folder)

        # One last start of each that ends normally sweeps what the last kills left.
        for game, folder in folders.items():
            options, _ = GAMES[game]
            subprocess.run([BIN / "playtest", game, "--data-dir", folder, *options], input=b"wait 1\n",
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            if check_whole(folder, DAMAGE):
                raise SystemExit(f"temporary files survived the last start in {folder}")
            print(f"{game}: {sorted(path.name for path in folder.iterdir())}")
        print(f"{killed} killed, {ended} ended by themselves; {left_behind} temporary files left by kills, "
              "none after the next start; every file whole")
        for game, (last, before) in landings.items():
            print(f"{game}: {last} starts went on from the last saved day, {before} from the one before it, and "
                  f"none from another; the last saved day is {saved_day(game, folders[game])}")
        if not put_back:
            print("strace is missing, so no start was killed while it put the save before back")
        for game, starts in put_back.items():
            print(f"{game}: killed while it put the save before back; the {starts} starts after went on from the day "
                  "of the save before")


if __name__ == "__main__":
    main()
