#!/bin/sh
# Starts a program on the current display, gives its window that size and plays it by the lines of
# standard input: "click X Y" (pixels), "key NAME", "sleep SECONDS", "await TEXT", which waits
# for one more log line with that text, and "look", which waits for a picture on the screen. Prints
# the log, and fails if a wait is in vain.
# Usage: play-window.sh PROGRAM WIDTH HEIGHT FILE-OF-THE-FRAME-BUFFER
set -eu

screen=$4
log=$(mktemp)
SDL_AUDIODRIVER=dummy ORVANTA_LOG=1 "$1" </dev/null 2>"$log" &
game=$!
trap 'kill $game; cat "$log"; rm "$log"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orvanta$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$2" "$3" windowfocus --sync "$window"

seen=0
await() {
    for _ in $(seq 300); do
        line=$(tail -n +$((seen + 1)) "$log" | grep -n -m1 -F "$1" | cut -d: -f1)
        if [ -n "$line" ]; then
            seen=$((seen + line))
            return
        fi
        sleep 0.1
    done
    echo "never logged: $1" >&2
    return 1
}

# A blank window packs into next to nothing.
look() {
    for _ in $(seq 300); do
        [ "$(gzip -1 <"$screen" | wc -c)" -lt 100000 ] || return 0
        sleep 0.1
    done
    echo "the window shows no picture" >&2
    return 1
}

while read -r command rest; do
    case $command in
        click) xdotool mousemove "${rest% *}" "${rest#* }" click 1 ;;
        key) xdotool key "$rest" ;;
        sleep) sleep "$rest" ;;
        await) await "$rest" ;;
        look) look ;;
    esac
done
