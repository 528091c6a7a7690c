#!/bin/sh
# Sets Faunapad up on a Debian 12 machine and then starts the device or runs the test suite.
#
#   tools/setup.sh run    install what the build and the device need, build, start the device
#   tools/setup.sh test   install what the build, the tests and the tools need, build it all,
#                         run the whole test suite
#
# Debian packages are installed with apt-get (through sudo when not run as root). The build
# goes to ./build (or $FAUNAPAD_BUILD_DIR); the runnable device folder is ./build/device.

# The package lists are split into their names on purpose.
# shellcheck disable=SC2086
set -eu

cd "$(dirname "$0")/.."
BUILD_DIR=${FAUNAPAD_BUILD_DIR:-build}

# Debian 12's packages, by purpose.
# The program, the pack tool and the device folder, and the font the device draws its text in;
# the keyboard library's headers, which Qt's build files look for; libxcb's, with which a launch
# handed over on X11 tells the window manager its start-up id.
BUILD_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
libxkbcommon-dev libxcb1-dev fonts-dejavu-core"
# The device on a Wayland desktop: Qt's Wayland platform plug-in.
RUN_PACKAGES="qt6-wayland"
# The test suite: Google Test, the checkers of the desktop entry, the metainfo and the Debian
# package, an X server and a Wayland compositor of its own for the window-system checks (with
# xdotool to click and type into them), and a private session bus for the hand-over between
# two devices.
TEST_PACKAGES="libgtest-dev libgmock-dev desktop-file-utils appstream file lintian
xvfb x11-utils xdotool weston dbus-daemon"
# The benchmarks, the art generators, and clang for the sanitizer and fuzzing builds.
TOOL_PACKAGES="libbenchmark-dev libgif-dev clang-14 libclang-rt-14-dev"

# How long to wait for another package manager (an automatic update, say) to finish, seconds.
PACKAGE_LOCK_WAIT=600

usage() {
    echo "usage: $0 run|test" >&2
    exit 2
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# explain_no_root PACKAGE...: says how to get the packages installed when this script cannot.
explain_no_root() {
    # shellcheck disable=SC2116
    cat >&2 <<EOF
These Debian packages are missing: $(echo "$@")
Installing them needs root, and this script runs as $(id -un), without sudo. Either run it as
root, or have them installed by someone who can, for instance as root:

    apt-get install --no-install-recommends $(echo "$@")

or set up sudo (as root: apt-get install sudo; adduser $(id -un) sudo; then log in again),
and run $0 again.
EOF
    exit 1
}

# can_become_root PACKAGE...: returns when as_root can run; otherwise explains what to do and
# ends the script.
can_become_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null 2>&1 || explain_no_root "$@"
    sudo -v || explain_no_root "$@"
}

# apt_get ARGUMENT...: apt-get as root, waiting up to PACKAGE_LOCK_WAIT seconds for another
# package manager to let go of its locks. The first try takes the locks only if they are free,
# so that a wait is announced instead of looking like a hang; the tries after it let apt-get
# wait for the dpkg lock itself, for what remains of the time. apt-get does not wait for the
# lock of the package lists or of the download folder, so then the command is tried again.
apt_get() {
    errors=$(mktemp)
    deadline=$(($(date +%s) + PACKAGE_LOCK_WAIT))
    lock_wait=0
    while ! as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$errors"; do
        now=$(date +%s)
        if ! grep -q "Could not get lock" "$errors" || [ "$now" -ge "$deadline" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$lock_wait" -eq 0 ]; then
            echo "Another package manager is busy (an automatic update, say): waiting up to" \
                "$((PACKAGE_LOCK_WAIT / 60)) minutes for it to finish..." >&2
        fi
        sleep 5
        lock_wait=$((deadline - now - 5))
        [ "$lock_wait" -gt 0 ] || lock_wait=1
    done
    cat "$errors" >&2
    rm -f "$errors"
}

missing_packages() {
    for package in "$@"; do
        if ! dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q "ok installed"; then
            echo "$package"
        fi
    done
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    can_become_root $missing
    # shellcheck disable=SC2116
    echo "Installing: $(echo $missing)"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends $missing
}

# build ON|OFF: builds the program, the pack tool and the device folder; with ON also the test
# suite, the benchmarks and the art generators.
build() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFAUNAPAD_BUILD_TESTS="$1" -DFAUNAPAD_BUILD_BENCHMARKS="$1" \
        -DFAUNAPAD_BUILD_ART_GENERATORS="$1"
    cmake --build "$BUILD_DIR" --parallel
}

# ctest names the skipped tests but not why: print each one's reason from its own output.
print_skip_reasons() {
    log=$BUILD_DIR/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
         /: Skipped$/ { getline reason; print "Skipped " test ": " reason }' "$log" | sort
}

# The device is a window: without a display Qt could only abort, so say what to do instead.
has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

explain_missing_display() {
    cat >&2 <<EOF
No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set, so the device cannot open
its window. It is built and ready in $BUILD_DIR/device. Start it there from a desktop session:

    cd $BUILD_DIR/device && ./faunapad

or, on a machine without a screen, under a virtual X server (Debian package xvfb):

    cd $BUILD_DIR/device && xvfb-run -a ./faunapad

    Xvfb :99 &
    cd $BUILD_DIR/device && DISPLAY=:99 ./faunapad

With FAUNAPAD_UNATTENDED=1 the device writes its messages to standard error instead of
showing them in boxes, and turns itself off as soon as its window is up, after writing what
its right screen shows to standard output.
EOF
    exit 1
}

[ $# -eq 1 ] || usage
case "$1" in
    run)
        install_packages $BUILD_PACKAGES $RUN_PACKAGES
        build OFF
        has_display || explain_missing_display
        cd "$BUILD_DIR/device"
        exec ./faunapad
        ;;
    test)
        install_packages $BUILD_PACKAGES $RUN_PACKAGES $TEST_PACKAGES $TOOL_PACKAGES
        build ON
        status=0
        ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" || status=$?
        print_skip_reasons
        exit "$status"
        ;;
    *)
        usage
        ;;
esac
