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
               apt-get -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0) log fetches status=0
    log=$(mktemp)
    # One dead source fails the update, though the others may have all that is needed.
    "${apt[@]}" update 2>&1 | tee "$log" | follow say_nothing "reading the package lists" >&2 || true
    # How many packages apt will download, upgrades among them; those downloaded before are not.
    fetches=$("${apt[@]}" install -qq --print-uris --no-install-recommends "${missing[@]}" 2> /dev/null |
        grep -c "^'" || true)
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" 2>&1 | tee -a "$log" |
        follow apt_progress "working out what to install" >&2 || status=$?
    if ((status != 0)); then
        cat "$log" >&2
        rm -f "$log"
        die "cannot install the packages"
    fi
    rm -f "$log"
}

# follow PARSER LABEL: shows how far a command has come, from what it says. PARSER reads each line as
# it comes, and sets `status`, which starts as LABEL and tells how far the command has come, or `said`,
# a line to show; it must not fail, under `set -e` too, as that would end the command. On a terminal
# the status is one line, rewritten in place; elsewhere it is printed with the time since the start
# once 15 s have passed without a line, and at the end, so that no 30 s pass without one, from one
# command to the next too. Lines that PARSER does not show are left unsaid.
follow() {
    local parser=$1 label=$2 status=$2 said line='' part more=true on_terminal=false last=$SECONDS shown=''
    if [[ -t 1 ]]; then
        on_terminal=true
        printf '  %s' "$status"
        shown=$status
    fi
    while $more; do
        said=''
        if IFS= read -r -t 2 part; then
            "$parser" "$line$part"
            line=''
        elif (($? > 128)); then
            # Timed out, perhaps within a line, whose start is kept.
            line+=$part
        else
            more=false
            [[ -z $line$part ]] || "$parser" "$line$part"
        fi
        if $on_terminal; then
            [[ -z $said ]] || printf '\r\033[K%s\n' "$said"
            [[ -z $said && $status == "$shown" ]] || printf '\r\033[K  %s' "$status"
            shown=$status
        elif [[ -n $said ]]; then
            printf '%s\n' "$said"
            last=$SECONDS
        elif ((SECONDS - last >= 15)); then
            printf '  %s (at %s s)\n' "$status" "$SECONDS"
            last=$SECONDS
        fi
    done
    if $on_terminal; then
        printf '\r\033[K'
    elif ((SECONDS - last >= 5)); then
        # The next command's first line may come 15 s after it starts.
        printf '  %s (at %s s)\n' "$status" "$SECONDS"
    fi
}

say_nothing() { :; }

# apt_progress LINE: reads what apt-get install says, as the packages that it downloads, unpacks and
# sets up. Those that it unpacks and sets up are counted from its summary, upgrades included; those
# that it downloads are $fetches.
apt_progress() {
    local words field
    read -ra words <<< "$1"
    case $1 in
        *" upgraded, "*" newly installed, "*)
            total=0
            for field in "${!words[@]}"; do
                if [[ ${words[field + 1]:-} == @(upgraded,|newly|reinstalled,|downgraded,) ]]; then
                    total=$((total + words[field]))
                fi
            done
            ;;
        "Need to get "*)
            local size=${1#Need to get }
            said="  downloading ${fetches:-?} packages, ${size% of archives.}"
            ;;
        Get:*)
            downloaded=$((${downloaded:-0} + 1))
            status="downloaded $downloaded of ${fetches:-?}: ${words[4]} (${words[7]#[} ${words[8]%]})"
            ;;
        "Unpacking "*)
            [[ -n ${unpacked:-} ]] || said="  unpacking and setting up ${total:-?} packages"
            unpacked=$((${unpacked:-0} + 1))
            status="unpacked $unpacked of ${total:-?}: ${words[1]}"
            ;;
        "Setting up "*)
            set_up=$((${set_up:-0} + 1))
            status="set up $set_up of ${total:-?}: ${words[2]}"
            ;;
    esac
}

# counted LINE: reads what ninja, ctest and our own checks say, and counts what they have done from
# ninja's "[3/115] ..." and ctest's "3/75 Test #12: ...". A test that did not pass is shown, and so is
# what the tools say besides, but for the chatter of ctest, ninja and CMake.
counted() {
    if [[ $1 =~ ^\[([0-9]+)/([0-9]+)\]\  || $1 =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]]; then
        status="$label ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
        if [[ $1 != \[* && $1 != *" Passed "* ]]; then said=$1; fi
    elif [[ ! $1 =~ ^(\ +Start\ +[0-9]+:|Test\ project\ |Internal\ ctest\ |ninja:\ (Entering|no\ work)|--\ |Re-running\ CMake) ]]; then
        said=$1
    fi
}

# showing LABEL COMMAND...: runs the command and shows how far it has come, as LABEL and a count, and
# what it says besides, as `counted` reads it. Everything that it says also goes to $whole_log, where
# that is set.
showing() {
    local label=$1
    shift
    "$@" 2>&1 | tee -a "${whole_log:-/dev/null}" | follow counted "$label"
    return "${PIPESTATUS[0]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]] || finds_tools_anew "$folder"; then
        cmake --preset "$preset" --log-level=WARNING > /dev/null || return
    fi
    NINJA_STATUS='[%f/%t] ' ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@"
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
