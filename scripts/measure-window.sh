#!/usr/bin/env bash
# Measures what only a real window shows: start-up time, processor use at rest, in play and under
# an overlay, peak memory beside that of a bare window, and memory across resizes. Each figure is
# printed beside its budget. Usage: xvfb-run measure-window.sh FOLDER-OF-THE-PROGRAMS
set -euo pipefail
programs=$1
export ORVANTA_LOG=1 SDL_AUDIODRIVER=dummy LC_ALL=C

# start PROGRAM: sets `pid`, and `took` to the milliseconds until its first frame
start() {
    local begun=${EPOCHREALTIME/./} line
    exec {log}< <(exec "$programs/$1" 2>&1)
    pid=$!
    while read -r -u "$log" line && [[ $line != *"first frame"* ]]; do :; done
    took=$(((${EPOCHREALTIME/./} - begun) / 1000))
    cat <&"$log" >/dev/null &
}

stop() {
    kill "$pid"
    exec {log}<&-
    wait
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
peak_mib() { awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"; }
resident_mib() { awk '/^VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"; }
busy_nanoseconds() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$pid"/task/*/schedstat; }

# busy_percent SECONDS: the processor use over that long, in percent of a core
busy_percent() {
    local before
    before=$(busy_nanoseconds)
    sleep "$1"
    awk "BEGIN { printf \"%.2f\", ($(busy_nanoseconds) - $before) / ($1 * 1e7) }"
}

# click X Y: in the units of the stage, which the first window shows half as large again
click() {
    xdotool mousemove --window "$window" $(($1 * 3 / 2)) $(($2 * 3 / 2)) click 1
    sleep 0.5
}

bare=() game=()
for _ in {1..11}; do
    start orvanta-barewindow; bare+=("$took"); bare_mib=$(peak_mib); stop
    start orvanta; game+=("$took"); stop
done
echo "first frame, median of 11: $(median "${game[@]}") ms; bare window $(median "${bare[@]}") ms (budget: 1.25 times that)"

start orvanta
window=$(xdotool search --sync --onlyvisible --name '^Orvanta$')
xdotool windowfocus --sync "$window"
sleep 2
echo "still screen with music: $(busy_percent 10)% of a core (budget: 2%)"

# The first level: the speed choice and the pause lie still over the blurred map. Its first trains
# meet only after ten seconds of play.
click 500 140
click 125 146
sleep 1
choice=$(busy_percent 5)
click 200 330
play=$(busy_percent 5)
xdotool key Escape
sleep 1
paused=$(busy_percent 5)
echo "processor use in the first level: $play% of a core in play, $choice% on the speed choice," \
    "$paused% paused (budget: half of play)"

xdotool key Escape
sleep 0.5
click 650 21
sleep 1

# Every level in turn: the rubber, a post-it, a speed, and out through the panel.
for cell in {0..28}; do
    click 500 140
    click $((125 + cell % 6 * 90)) $((146 + cell / 6 * 70))
    click 200 330
    sleep 1
    ((cell > 0)) || echo "peak memory in the first level: $(peak_mib) MiB; bare window $bare_mib MiB (budget: 80 more)"
    click 650 21
    sleep 1
done
echo "peak memory after all levels: $(peak_mib) MiB"

# A window manager sends dozens of sizes while a window is resized.
click 500 140
click 125 146
click 200 330
before=$(resident_mib)
for step in {1..100}; do
    xdotool windowsize "$window" $((700 + step * 7)) $((500 + step * 5))
    sleep 0.03
done
xdotool windowsize "$window" 1080 840
sleep 1
echo "memory in the first level: $before MiB, and $(resident_mib) MiB after 100 window sizes" \
    "(budget: 40 more)"
stop
