# Building the game for the browser. Loaded after common.sh.

# Emscripten would download SDL from the web; we take Debian's source of it instead, through
# whichever servers apt is set up with. The deb-src lines that this needs go into a private list,
# and the system's own configuration is left alone.
fetch_sdl_source() {
    local target=$root/build/sdl-source
    [[ -d $target ]] && return
    command -v apt-get >/dev/null || fail "unpack the source of SDL 2.26 or later into $target"
    echo "Fetching the source of SDL"

    local work=$target.partial
    rm -rf "$work"
    mkdir -p "$work"/{lists/partial,cache}
    local release
    release=$(source /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' 'Component: main' |
        awk -v release="$release" '$3 == release || $3 ~ /^(old)*stable$/' | sort -u >"$work/sources.list"
    [[ -s $work/sources.list ]] || fail "apt knows no server of Debian $release"

    local apt=(apt-get --quiet=2 -o APT::Sandbox::User="$(id -un)"
        -o Dir::Etc::sourcelist="$work/sources.list" -o Dir::Etc::sourceparts=-
        -o Dir::State::lists="$work/lists" -o Dir::Cache="$work/cache")
    "${apt[@]}" update
    (cd "$work" && "${apt[@]}" source --download-only libsdl2)
    dpkg-source --no-check --no-copy --extract "$work"/libsdl2_*.dsc "$work/source" >/dev/null
    mv "$work/source" "$target"
    rm -rf "$work"
}

# build_web PRESET: the assets are baked by a native build, which has to come first
build_web() {
    fetch_sdl_source
    build "$1"
}

# Puts playwright-core into tests/web/node_modules, unless it is there as the lock file has it.
install_browser_driver() {
    local folder=$root/tests/web
    [[ $folder/node_modules/.package-lock.json -nt $folder/package-lock.json ]] && return
    command -v npm >/dev/null || install_packages npm
    (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund)
}
