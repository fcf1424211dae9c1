# Shared by the scripts in this folder. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's packages, by what they are needed for.
build_packages=(cmake ninja-build g++ pkgconf juce-modules-source libpng-dev libjpeg-dev libx11-dev libxcomposite-dev
    libxcursor-dev libxrender-dev librsvg2-bin fonts-roboto-unhinted libgtest-dev libbenchmark-dev)
cross_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest dpkg-dev debian-archive-keyring)
display_packages=(xvfb xauth xdotool)
wine_packages=(wine wine64)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the given packages that are missing, and touches nothing when all are there.
install_packages() {
    local package missing=() sudo=()
    command -v dpkg-query >/dev/null || fail "this script needs Debian 12; elsewhere, use CMake directly"

    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || sudo=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2 || echo "Some package lists are out of date; trying all the same." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift

    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" || return
    fi

    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# As build, but shows the tools' output only when they fail.
build_quietly() {
    local log=$root/build/$1.log
    mkdir -p "$root/build"
    [[ -f $root/build/$1/.ninja_log ]] || echo "Building; the first time takes a few minutes." >&2

    if ! build "$@" >"$log" 2>&1; then
        cat "$log" >&2
        fail "the build failed"
    fi
}

# Runs a command on a virtual display of its own, so that no test moves the user's pointer. The editor fits it at 200%.
with_display() {
    xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24 -noreset" "$@"
}
