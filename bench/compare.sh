#!/bin/sh
# Runs the benchmarks and, in the same run, the references they are held against, then prints
# each figure with its ratio and target.
#
#   bench/compare.sh [BUILD_DIR]      (default: build)
#
# References: DecodeFile against cp of the same file, the search miss against
# grep -c '^~' on the same plain file. A reference's own process start-up is measured on an
# empty file and taken off, so that both sides count only the work on the file. Peak memory
# is the device's peak resident size after start-up and the topic list, with the shipped
# content and with 100,000 topics.
set -eu

BUILD_DIR=${1:-build}
BENCH_DIR=$BUILD_DIR/bench
SHIPPED=$BUILD_DIR/device
REPEATS=11

for tool in faunapad-bench faunapad-benchdata faunapad-peakmemory; do
    [ -x "$BENCH_DIR/$tool" ] || { echo "$BENCH_DIR/$tool is missing: build with -DFAUNAPAD_BUILD_BENCHMARKS=ON first" >&2; exit 1; }
done
[ -f "$SHIPPED/faunapad.dat" ] || { echo "$SHIPPED has no shipped content: build first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
# One offscreen screen of 2560 x 1600 pixels, room for the device at every enlargement.
cat >"$WORK/screen.json" <<EOF
{"screens": [{"name": "Bench", "x": 0, "y": 0, "width": 2560, "height": 1600,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
EOF
export QT_QPA_PLATFORM=offscreen:configfile=$WORK/screen.json
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

now_ns() { date +%s%N; }

# Median wall time in milliseconds of REPEATS runs of the command given. Output goes to a
# file, not /dev/null: GNU grep notices /dev/null and stops at its first match. Status 1 is
# grep's "nothing found" (the empty file); anything else is a failure.
median_ms() {
    : >"$WORK/times"
    i=0
    while [ $i -lt $REPEATS ]; do
        start=$(now_ns)
        status=0
        "$@" >"$WORK/output" || status=$?
        end=$(now_ns)
        [ $status -le 1 ] || { echo "failed: $*" >&2; exit 1; }
        echo $((end - start)) >>"$WORK/times"
        i=$((i + 1))
    done
    sort -n "$WORK/times" | awk '{ t[NR] = $1 } END { printf "%.3f", t[int((NR + 1) / 2)] / 1e6 }'
}

# Median of the benchmark's real time for NAME, in milliseconds, from the CSV results (or
# from the results file given second).
figure() {
    awk -F, -v name="\"$1/real_time_median\"" '
        $1 == name {
            scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
            printf "%.3f", $3 * scale
        }' "${2:-$WORK/results.csv}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "met" : "NOT MET" }'; }
row() { printf '%-44s %10s %10s %8s %8s  %s\n' "$@"; }

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "Writing the generated content..."
"$BENCH_DIR/faunapad-benchdata" "$WORK/data"
LARGE=$WORK/data/large-file
PLAIN_100K=$WORK/data/topics-100000/faunapad.txt
: >"$WORK/empty"

echo "Timing the references..."
cp "$LARGE/faunapad.dat" "$WORK/cp-copy"
cp_full=$(median_ms cp "$LARGE/faunapad.dat" "$WORK/cp-copy")
cp_start=$(median_ms cp "$WORK/empty" "$WORK/cp-empty")
grep_full=$(median_ms grep -c '^~' "$PLAIN_100K")
grep_start=$(median_ms grep -c '^~' "$WORK/empty")
cp_ms=$(awk -v a="$cp_full" -v b="$cp_start" 'BEGIN { printf "%.3f", a - b }')
grep_ms=$(awk -v a="$grep_full" -v b="$grep_start" 'BEGIN { printf "%.3f", a - b }')

echo "Running the benchmarks..."
"$BENCH_DIR/faunapad-bench" --data="$WORK/data" --shipped="$SHIPPED" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
    --benchmark_format=csv >"$WORK/results.csv" 2>"$WORK/bench.log" || {
    cat "$WORK/bench.log" >&2
    exit 1
}

echo "Running the start-up and repaint benchmarks on screens scaled by 2 and 4..."
for factor in 2 4; do
    QT_SCALE_FACTOR=$factor "$BENCH_DIR/faunapad-bench" --data="$WORK/data" --shipped="$SHIPPED" \
        --benchmark_filter='^Shipped/(Form1Startup|Repaint)$' \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.2 --benchmark_format=csv \
        >"$WORK/results-x$factor.csv" 2>"$WORK/bench-x$factor.log" || {
        cat "$WORK/bench-x$factor.log" >&2
        exit 1
    }
done

echo "Measuring peak memory..."
cp -r "$SHIPPED" "$WORK/shipped"
mem_shipped=$("$BENCH_DIR/faunapad-peakmemory" "$WORK/shipped" imgListTopics)
mem_100k=$("$BENCH_DIR/faunapad-peakmemory" "$WORK/data/topics-100000" imgListTopics)

echo
row "Figure (medians, ms)" "ours" "reference" "ratio" "target" ""
decode=$(figure DecodeFile/100MB)
row "DecodeFile, 100 MB vs cp" "$decode" "$cp_ms" "$(ratio "$decode" "$cp_ms")" "1.5" \
    "$(verdict "$(ratio "$decode" "$cp_ms")" 1.5)"
miss=$(figure SearchTopic/miss/topics:100000)
row "SearchTopic miss, 100,000 vs grep -c '^~'" "$miss" "$grep_ms" "$(ratio "$miss" "$grep_ms")" \
    "2.0" "$(verdict "$(ratio "$miss" "$grep_ms")" 2.0)"
echo "  (cp ${cp_full} ms and grep ${grep_full} ms as run, less ${cp_start} and ${grep_start} ms of start-up)"

echo
row "Click to painted result (ms)" "1,000" "10,000" "100,000" "target" ""
for click in ImgSearch/first ImgSearch/last ImgSearch/miss imgNextTopic/atEnd imgNextImg/lastTopic \
    imgListTopics; do
    limit=50
    [ "$click" = imgListTopics ] && limit=100
    big=$(figure "Click/$click/topics:100000")
    row "Click/$click" "$(figure "Click/$click/topics:1000")" \
        "$(figure "Click/$click/topics:10000")" "$big" "$limit" "$(verdict "$big" "$limit")"
done
for typing in oneLetter fifthLetter miss; do
    big=$(figure "Keystroke/$typing/topics:100000")
    row "Keystroke/$typing, to suggestions painted" "$(figure "Keystroke/$typing/topics:1000")" \
        "$(figure "Keystroke/$typing/topics:10000")" "$big" "30" "$(verdict "$big" 30)"
done
for op in SearchTopic/first SearchTopic/last SearchTopic/miss ListTopicNames \
    SuggestionsFor/oneLetter SuggestionsFor/fifthLetter SuggestionsFor/miss; do
    row "$op (no window)" "$(figure "$op/topics:1000")" "$(figure "$op/topics:10000")" \
        "$(figure "$op/topics:100000")" "" ""
done
row "ShowPicture, 121 x 121 BMP" "$(figure ShowPicture)" "" "" "" ""
row "Click/ImgSearch/last, a picture per topic" "$(figure Click/ImgSearch/last/picturePerTopic:1000)" \
    "" "" "50" "$(verdict "$(figure Click/ImgSearch/last/picturePerTopic:1000)" 50)"

echo
slowest=$(awk -F, '$1 ~ /^"Shipped\/(click|help)\/.*real_time_median"$/ {
        scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
        t = $3 * scale; if (t > max) { max = t; name = $1 } }
    END { gsub(/"|\/real_time_median/, "", name); printf "%.3f %s", max, name }' "$WORK/results.csv")
row "Shipped content: start-up of Form1" "$(figure Shipped/Form1Startup)" "" "" "" ""
row "Shipped content: slowest click" "${slowest%% *}" "" "" "16" \
    "$(verdict "${slowest%% *}" 16)"
echo "  (${slowest#* }; every element in normal and in help mode)"
arrow=$(figure Shipped/arrow/imgNextImg/lastTopic)
row "Shipped content: picture arrow, last topic" "$arrow" "" "" "16" "$(verdict "$arrow" 16)"
for step in Enlarge/to:2 Enlarge/to:3 Enlarge/to:4 Shrink/to:3 Shrink/to:2 Shrink/to:1; do
    took=$(figure "Shipped/$step")
    row "Shipped content: $step, painted" "$took" "" "" "16" "$(verdict "$took" 16)"
done
row "Shipped content: keystroke to suggestions" "$(figure Shipped/keystroke)" "" "" "16" \
    "$(verdict "$(figure Shipped/keystroke)" 16)"
for step in 2 3 4; do
    row "Shipped content: first Enlarge/to:$step" "$(figure "Shipped/Enlarge/first/to:$step")" \
        "" "" "" ""
done
echo "  (the first step to a size draws its skin; later steps between two sizes reuse both)"

echo
row "Screen scale (ms)" "1" "2" "4" "target" ""
for what in Form1Startup Repaint; do
    one=$(figure "Shipped/$what")
    two=$(figure "Shipped/$what" "$WORK/results-x2.csv")
    four=$(figure "Shipped/$what" "$WORK/results-x4.csv")
    worst=$(awk -v a="$two" -v b="$four" -v base="$one" 'BEGIN { m = (a > b) ? a : b; print m - base }')
    row "Shipped content: $what" "$one" "$two" "$four" "+16" "$(verdict "$worst" 16)"
done

echo
mem_ratio=$(ratio "$mem_100k" "$mem_shipped")
row "Peak memory (KiB), list shown" "$mem_100k" "$mem_shipped" "$mem_ratio" "1.5" \
    "$(verdict "$mem_ratio" 1.5)"
echo "  (100,000 topics against the shipped content)"
