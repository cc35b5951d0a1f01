# The steps of ./check that take too long for every run, or need an eye. Loaded after common.sh.

check_bench() {
    build desktop
    build/bin/orvanta-bench --benchmark_counters_tabular=false
    xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
        scripts/measure-window.sh build/bin
}

check_gallery() {
    build desktop
    build/bin/orvanta-gallery build/gallery
    echo "The pictures are in build/gallery."
}

# A million inputs on each game, as four seeds of a quarter of a million.
check_monkey() {
    build desktop
    build sanitize --target orvanta-monkey
    printf '%s\n' {,--second-game\ }--seed\ {1..4} |
        xargs -L 1 -P "$jobs" build/sanitize/bin/orvanta-monkey --inputs 250000
}

# Five minutes on each reader, side by side. What breaks one is left in build/fuzz/findings; once it
# is mended it belongs in tests/fuzz/cases.
check_fuzz() {
    install_packages fuzz
    build desktop
    build fuzz
    mkdir -p build/fuzz/{findings,corpus/picture}
    cp -r tests/fuzz/cases/. build/fuzz/corpus
    cp build/assets/railway/images/{EngineSmoke1.0.png,Background.0.jpg} build/fuzz/corpus/picture

    local reader
    local -A running
    for reader in $(ls build/fuzz/corpus); do
        ORVANTA_READER=$reader build/fuzz/bin/orvanta-fuzz "build/fuzz/corpus/$reader" \
            -max_total_time=300 -max_len=4096 -timeout=25 \
            -artifact_prefix="build/fuzz/findings/$reader-" 2>"build/fuzz/$reader.log" &
        running[$reader]=$!
    done
    local broken=()
    for reader in "${!running[@]}"; do
        wait "${running[$reader]}" || broken+=("$reader")
        echo "$reader: $(tail -n 1 "build/fuzz/$reader.log")"
    done
    ((${#broken[@]} == 0)) || fail "see the logs in build/fuzz of: ${broken[*]}"
}
