# Sourced by the programs that play a game in a real window and follow it by its log. Needs $log, the file that the
# game's log goes to, and $game, its process.

logged() { grep -qF "$1" "$log"; }
find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null); }
# usage: await SECONDS COMMAND...      Until the command succeeds; a hang, not a slow machine, runs out of seconds.
await() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*" >&2
    tail -n 30 "$log" >&2
    exit 1
}
# Does it again, at a person's pace, until the log says that it was taken.
until_logged() {
    local line=$1
    shift
    for _ in $(seq 20); do
        "$@"
        for _ in $(seq 30); do
            logged "$line" && return
            sleep 0.1
        done
    done
    echo "Never logged: $line" >&2
    tail -n 30 "$log" >&2
    exit 1
}
