# shellcheck shell=bash
# What ./play and ./check share: the Debian packages, and building. Source it from the project's root.

# shellcheck disable=SC2034
PLAY_PACKAGES=(
    g++ cmake ninja-build python3
    libsdl2-dev libsdl2-image-dev libopenal-dev libbox2d-dev libsqlite3-dev libmbedtls-dev
    libglm-dev libpugixml-dev libfreetype-dev libutf8proc-dev libfmt-dev libcli11-dev
    # Pixel fonts for Chinese, Japanese and Korean, at several sizes, and outline fonts for larger:
    # a bold face and a heavier one.
    xfonts-wqy xfonts-baekmuk fonts-noto-cjk fonts-noto-cjk-extra
    # The window's message boxes, which tell of a save that failed, draw with these.
    xfonts-base
)
# shellcheck disable=SC2034
CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev clang-format clang-tidy shellcheck
    ccache mold xvfb xauth xdotool x11-utils
    # The window tests lay down and read saves as a player could, and encipher their timers.
    sqlite3 openssl
    # A window manager, to show full screen both with and without one.
    openbox
)

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian, so nothing is installed. Needed are: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo > /dev/null || die "there is no sudo; as root, install: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive
               apt-get -qq -o DPkg::Lock::Timeout=300) log
    log=$(mktemp)
    # One dead source fails the update, though the others may have all that is needed.
    "${apt[@]}" update > "$log" 2>&1 || true
    # What the package tools say matters only when they fail.
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >> "$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        die "cannot install the packages"
    fi
    rm -f "$log"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        cmake --preset "$preset" --log-level=WARNING > /dev/null || return
    fi
    ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
}
