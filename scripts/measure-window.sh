#!/usr/bin/env bash
# Measures what only a real window shows: start-up time, processor use at rest and peak memory,
# beside those of a bare window. Usage: xvfb-run measure-window.sh FOLDER-OF-THE-PROGRAMS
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
busy_nanoseconds() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$pid"/task/*/schedstat; }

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
before=$(busy_nanoseconds)
sleep 10
awk "BEGIN { printf \"still screen with music: %.2f%% of a core (budget: 2%%)\n\", ($(busy_nanoseconds) - $before) / 1e8 }"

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
stop
