# What ./play and ./check share. They set `root` to the top of the source tree before they load it.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "this needs root, and there is no sudo: $*"
        sudo "$@"
    fi
}

# missing_packages LIST...: those packages of scripts/packages/LIST.txt that are not installed
missing_packages() {
    local list package
    for list in "$@"; do
        for package in $(sed 's/#.*//' "$root/scripts/packages/$list.txt"); do
            dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
                grep -x installed >/dev/null || echo "$package"
        done
    done
}

# install_packages LIST...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here: assuming that the packages in scripts/packages/ are installed." >&2
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local install=(env DEBIAN_FRONTEND=noninteractive
        apt-get install --yes --quiet --no-install-recommends "${missing[@]}")
    # The package index is fetched only if it turns out to be absent or out of date.
    if ! { apt-get install --simulate "${missing[@]}" &>/dev/null && as_root "${install[@]}"; }; then
        as_root apt-get update --quiet
        as_root "${install[@]}"
    fi
}

# configure PRESET
configure() {
    (cd "$root" && cmake --preset "$1" >/dev/null)
}

# build PRESET [ARGUMENT of cmake --build]...
build() {
    configure "$1"
    (cd "$root" && cmake --build --preset "$@")
}
