# shellcheck shell=sh
# Sourced by the benchmark scripts, after they set BUILD_ARG (the build folder they were given,
# default build) and BENCH_TOOLS (the programs of bench/ they run).
# Sets BUILD_DIR, BENCH_DIR, SHIPPED, ROUNDS and WORK (a scratch folder removed on exit), checks
# that the tools and the shipped content are built, and puts every Qt program on one offscreen
# screen of 2560 x 1600 pixels, room for the device at every enlargement.

BUILD_DIR=$(cd "${BUILD_ARG:-build}" && pwd)
BENCH_DIR=$BUILD_DIR/bench
SHIPPED=$BUILD_DIR/device
ROUNDS=${ROUNDS:-7}

for tool in $BENCH_TOOLS; do
    [ -x "$BENCH_DIR/$tool" ] || {
        echo "$BENCH_DIR/$tool is missing: build with -DFAUNAPAD_BUILD_BENCHMARKS=ON first" >&2
        exit 1
    }
done
[ -f "$SHIPPED/faunapad.dat" ] || { echo "$SHIPPED has no shipped content: build first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
cat >"$WORK/screen.json" <<EOF
{"screens": [{"name": "Bench", "x": 0, "y": 0, "width": 2560, "height": 1600,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
EOF
export QT_QPA_PLATFORM="offscreen:configfile=$WORK/screen.json"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

now_ns() { date +%s%N; }

# Start-up of a new process to its first frame, in milliseconds: the program (the device run
# unattended, or faunapad-minimalwindow), started from "$WORK/startup", timed by
# faunapad-firstframe to the line it writes right after its first frame, so that its ending is
# not counted. Each start waits a tenth of a second after the one before it, so that none meets
# the kernel or the X server still clearing up after the one before. The program's own messages
# are shown only when it fails.
first_frame() {
    sleep 0.1
    (cd "$WORK/startup" && FAUNAPAD_UNATTENDED=1 exec "$BENCH_DIR/faunapad-firstframe" "$@") \
        2>"$WORK/errors" || { cat "$WORK/errors" >&2; echo "failed: $*" >&2; exit 1; }
}
