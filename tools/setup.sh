#!/bin/sh
# Sets Faunapad up on a Debian 12 machine and then starts the device or runs the test suite.
#
#   tools/setup.sh run    install what is missing, build, start the device
#   tools/setup.sh test   install what is missing, build, run the whole test suite
#
# Debian packages are installed with apt-get (through sudo when not run as root). The build
# goes to ./build; the runnable device folder is ./build/device.
set -eu

cd "$(dirname "$0")/.."
BUILD_DIR=${FAUNAPAD_BUILD_DIR:-build}

# Everything the build, the tests and the tools need, from Debian 12's archive.
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
libgtest-dev libgmock-dev libbenchmark-dev libgif-dev fonts-dejavu-core
clang-14 libclang-rt-14-dev
desktop-file-utils appstream file
xvfb x11-utils"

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

missing_packages() {
    for package in $PACKAGES; do
        if ! dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q "ok installed"; then
            echo "$package"
        fi
    done
}

install_packages() {
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo $missing)"
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

build() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAUNAPAD_BUILD_BENCHMARKS=ON -DFAUNAPAD_BUILD_ART_GENERATORS=ON
    cmake --build "$BUILD_DIR" --parallel
}

[ $# -eq 1 ] || usage
case "$1" in
    run)
        install_packages
        build
        cd "$BUILD_DIR/device"
        exec ./faunapad
        ;;
    test)
        install_packages
        build
        ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        usage
        ;;
esac
