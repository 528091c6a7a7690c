#!/bin/sh
# Measures what the skin costs on screens scaled by 1, 2 and 4, and prints each figure with its
# difference from the figure at 1 and the target, one frame (16 ms) beyond it.
#
#   bench/skinscales.sh [BUILD_DIR]      (default: build; ROUNDS=N in the environment, default 7)
#
# Figures, at each screen scale (QT_SCALE_FACTOR) on one offscreen screen of 2560 x 1600 pixels:
#   - the program's start-up to its first painted frame: an unattended run of the device, timed
#     to the line it writes right after that frame (faunapad-firstframe), ROUNDS rounds of the
#     three scales in turn (so that a change in the machine's speed moves all three alike), the
#     median of the rounds;
#   - the device window's start-up to its first painted frame in a running program
#     (faunapad-skinbench Skin/FirstFrame) and a repaint of the whole window
#     (faunapad-bench Shipped/Repaint), medians of five repetitions;
#   - the first step of enlargement to each size that fits (Skin/FirstStep/to:N), after the
#     window has shown the size before it.
set -eu

SCALES="1 2 4"
BUILD_ARG=${1:-build}
BENCH_TOOLS="faunapad-bench faunapad-skinbench faunapad-firstframe"
. "$(dirname "$0")/benchenv.sh"
cp -r "$SHIPPED" "$WORK/startup"

# The device's start-up to its first frame in milliseconds at screen scale $1.
start_ms() { QT_SCALE_FACTOR=$1 first_frame ./faunapad; }

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] }'; }

# The median real time of benchmark $1 in milliseconds from the CSV file $2; empty when it did
# not run (the screen is too small for the device at that size). A fixed number of iterations
# shows in the name, and is left out.
figure() {
    awk -F, -v name="\"$1/real_time_median\"" '
        { sub(/\/iterations:[0-9]+/, "", $1) }
        $1 == name && $3 != "" {
            scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
            printf "%.2f", $3 * scale
        }' "$2"
}

run_bench() {
    tool=$1 scale=$2 filter=$3
    QT_SCALE_FACTOR=$scale "$BENCH_DIR/$tool" --shipped="$SHIPPED" --benchmark_filter="$filter" \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.2 --benchmark_format=csv 2>"$WORK/bench.log" || {
        cat "$WORK/bench.log" >&2
        exit 1
    }
}

row() { printf '%-40s %9s %9s %9s %8s  %s\n' "$@"; }
beyond() { awk -v v="$1" -v base="$2" 'BEGIN { printf "%+.2f", v - base }'; }
verdict() {
    awk -v a="$1" -v b="$2" -v base="$3" -v limit=16 'BEGIN {
        m = (a > b) ? a : b; print (m - base <= limit) ? "met" : "NOT MET" }'
}
# A row of figures at the three scales with the worse of 2 and 4 against 1.
scale_row() {
    row "$1" "$2" "$3 ($(beyond "$3" "$2"))" "$4 ($(beyond "$4" "$2"))" "+16" "$(verdict "$3" "$4" "$2")"
}

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
round=1
while [ "$round" -le "$ROUNDS" ]; do
    echo "Round $round of $ROUNDS: the program's start-up at each scale..."
    for scale in $SCALES; do
        start_ms "$scale" >>"$WORK/start-x$scale"
    done
    round=$((round + 1))
done
for scale in $SCALES; do
    echo "Running the window benchmarks at scale $scale..."
    run_bench faunapad-skinbench "$scale" '^Skin/' >"$WORK/skin-x$scale.csv"
    run_bench faunapad-bench "$scale" '^Shipped/Repaint/' >"$WORK/repaint-x$scale.csv"
done

echo
row "Screen scale, shipped content (ms)" "1" "2" "4" "target" ""
scale_row "Program start-up to first frame" "$(median "$WORK/start-x1")" \
    "$(median "$WORK/start-x2")" "$(median "$WORK/start-x4")"
scale_row "Window start-up to first frame" "$(figure Skin/FirstFrame "$WORK/skin-x1.csv")" \
    "$(figure Skin/FirstFrame "$WORK/skin-x2.csv")" "$(figure Skin/FirstFrame "$WORK/skin-x4.csv")"
scale_row "Repaint" "$(figure Shipped/Repaint "$WORK/repaint-x1.csv")" \
    "$(figure Shipped/Repaint "$WORK/repaint-x2.csv")" \
    "$(figure Shipped/Repaint "$WORK/repaint-x4.csv")"
echo
row "First step of enlargement (ms)" "1" "2" "4" "target" ""
for to in 2 3 4; do
    cells=""
    worst=
    for scale in $SCALES; do
        took=$(figure "Skin/FirstStep/to:$to" "$WORK/skin-x$scale.csv")
        cells="$cells ${took:--}"
        [ -z "$took" ] || worst=$(awk -v a="$took" -v b="${worst:-0}" 'BEGIN { print (a > b) ? a : b }')
    done
    # A step measured at no scale has no verdict.
    if [ -z "$worst" ]; then
        step_verdict="not run"
    else
        step_verdict=$(awk -v w="$worst" 'BEGIN { print (w <= 16) ? "met" : "NOT MET" }')
    fi
    # shellcheck disable=SC2086
    row "First Ctrl+Plus to $to" $cells "16" "$step_verdict"
done
echo "  (- : the 2560 x 1600 screen has no room for the device at that size and scale)"
