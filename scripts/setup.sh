# shellcheck shell=bash
# What ./play and ./check share: the Debian packages, and building. Source it from the project's root.

# shellcheck disable=SC2034
PLAY_PACKAGES=(
    g++ cmake ninja-build python3
    libsdl2-dev libsdl2-image-dev libopenal-dev libbox2d-dev libsqlite3-dev libmbedtls-dev
    libglm-dev libpugixml-dev libfreetype-dev libutf8proc-dev libfmt-dev libcli11-dev
    # Pixel fonts for Chinese, Japanese and Korean, at several sizes, and a bold outline face for
    # larger.
    xfonts-wqy xfonts-baekmuk fonts-noto-cjk
    # The window's message boxes, which tell of a save that failed, draw with these.
    xfonts-base
    # A compiler cache and a quicker linker, for every build after the first.
    ccache mold
)
# shellcheck disable=SC2034
CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev clang-format clang-tidy shellcheck
    xvfb xauth xdotool x11-utils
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
               apt-get -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0) log
    log=$(mktemp)
    echo "  reading the package lists" >&2
    # One dead source fails the update, though the others may have all that is needed.
    "${apt[@]}" update > "$log" 2>&1 || true
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" 2>&1 | tee -a "$log" | show_progress >&2
    if ((PIPESTATUS[0] != 0)); then
        cat "$log" >&2
        rm -f "$log"
        die "cannot install the packages"
    fi
    rm -f "$log"
}

# show_progress: reads what apt-get install says and tells how far it has come. On a terminal one line
# names each package in turn, rewritten in place; elsewhere a line comes at every tenth of the packages.
show_progress() {
    local on_terminal=0
    [[ -t 2 ]] && on_terminal=1
    awk -v on_terminal="$on_terminal" '
        function say(text, done) {
            if (on_terminal) printf "\r\033[K  %s", text
            else if (done % int((total + 9) / 10) == 0) print "  " text
            fflush()
        }
        function step(text) {
            if (on_terminal && shown) printf "\r\033[K"
            print "  " text
            shown = 0
            fflush()
        }
        / newly installed, / { total = $3 }
        /^Need to get / { sub(/ of archives\./, ""); step("downloading " total " packages, " $4 " " $5) }
        /^Get:[0-9]+ / {
            got++
            size = $8 " " $9
            gsub(/[][]/, "", size)
            say("downloaded " got " of " total ": " $5 " (" size ")", got)
            shown = 1
        }
        /^(Unpacking|Setting up) / {
            if (!unpacking) step("unpacking and setting them up")
            unpacking = 1
            if ($1 == "Setting") {
                set_up++
                say("set up " set_up " of " total ": " $3, set_up)
                shown = 1
            }
        }
        END { if (on_terminal && shown) printf "\r\033[K" }
    '
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]] || finds_tools_anew "$folder"; then
        cmake --preset "$preset" --log-level=WARNING > /dev/null || return
    fi
    ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
}

# finds_tools_anew FOLDER: whether the compiler cache or the linker has been installed since FOLDER was
# configured without it. Configuring again finds them.
finds_tools_anew() {
    local tool
    for tool in ccache mold; do
        grep -q "^${tool^^}:FILEPATH=.*-NOTFOUND$" "$1/CMakeCache.txt" 2> /dev/null &&
            command -v "$tool" > /dev/null && return 0
    done
    return 1
}
