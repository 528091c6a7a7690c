#!/bin/sh
# Runs the benchmarks and, in the same run, the references they are held against, then prints
# every figure with its minimum, median and maximum, its ratio and its target.
#
#   bench/compare.sh [BUILD_DIR]      (default: build; ROUNDS=N in the environment, default 7)
#
# Ratios come from pairs run side by side, in ROUNDS rounds: each round times a figure and its
# reference one right after the other, and the ratio of each pair is taken, so that a change in
# the machine's speed between rounds moves both sides of a ratio alike. The verdict goes by the
# median ratio. References:
#   - an in-process read() of the working data file through a buffer of the reader's size, for
#     the search miss, the step at the last topic, back and forward to the last topic, a
#     random pick, a find that finds few topics, the topic list and the suggestions (the
#     benchmark ReadReference); also on content of very short records (3 to 8 letters a name,
#     a few bytes a description) at 1,000,000 topics, for the miss and the list, and at
#     10,000,000, for one letter's suggestions;
#   - the topic list of 1,000,000 names, clicked until painted, for a find of every topic,
#     pressed until painted;
#   - a minimal Qt Widgets program that opens the device's window with the skin and one line
#     edit and writes a line right after its first frame (faunapad-minimalwindow), for the
#     device's start-up to its first painted frame (an unattended run, which writes its right
#     screen's text right after it), both new processes timed from their start to that line by
#     faunapad-firstframe, so that neither one's ending is counted; and at a screen scale
#     of 4 (QT_SCALE_FACTOR=4), the time that scale adds to the minimal window's start-up, for
#     the time it adds to the device's (both taken pair by pair against the start at scale 1);
#   - the peak memory of the device program (VmHWM) with the shipped content listed, for the
#     same with 1,000,000 topics listed, both on the X server (faunapad-peakmemory);
#   - cp of the same file for DecodeFile, and grep -c '^~' on the same plain file for the
#     search miss, less each one's own process start-up, measured on an empty file.
# Every other figure comes from one run of the benchmarks, five repetitions each; the skin's
# figures at screen scales 1, 2 and 4 come from bench/skinscales.sh, which this runs last.
# Window figures are taken on Qt's offscreen platform, which paints for free, and again on a
# real X server (Xvfb, when it is installed): the start-up pairs and the window's figures.
set -eu

# Start-up pairs in each round: a start takes a few tens of milliseconds, and one start differs
# from the next by more than the device's start differs from the minimal window's, so the median
# ratio needs a hundred pairs or so to settle within a few hundredths.
STARTS_PER_ROUND=15
BUILD_ARG=${1:-build}
BENCH_TOOLS="faunapad-bench faunapad-benchdata faunapad-peakmemory faunapad-minimalwindow
faunapad-firstframe faunapad-skinbench"
. "$(dirname "$0")/benchenv.sh"

# Wall time in milliseconds of one run of the command given. Output goes to a file, not
# /dev/null: GNU grep notices /dev/null and stops at its first match. Status 1 is grep's
# "nothing found" (the empty file); anything else is a failure.
run_ms() {
    start=$(now_ns)
    status=0
    "$@" >"$WORK/output" 2>"$WORK/errors" || status=$?
    end=$(now_ns)
    [ $status -le 1 ] || { cat "$WORK/errors" >&2; echo "failed: $*" >&2; exit 1; }
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
}

# Median of three runs, in milliseconds.
median3_ms() {
    { run_ms "$@"; run_ms "$@"; run_ms "$@"; } | sort -n | sed -n 2p
}

# "min / median / max" of the numbers in the file given, one a line.
spread() {
    sort -n "$1" | awk -v digits="${2:-2}" '{ v[NR] = $1 }
        END { f = "%." digits "f"; printf f " / " f " / " f, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Ratios of two files of pairs, line by line, into the third.
pair_ratios() { paste "$1" "$2" | awk '{ printf "%.4f\n", $1 / $2 }' >"$3"; }
# Differences of two files of pairs, line by line (first less second), into the third.
pair_differences() { paste "$1" "$2" | awk '{ printf "%.4f\n", $1 - $2 }' >"$3"; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "met" : "NOT MET" }'; }

# Real times in milliseconds of the benchmark NAME, one a repetition, from a CSV file.
values() {
    awk -F, -v name="\"$1/real_time\"" '
        $1 == name {
            scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
            printf "%.4f\n", $3 * scale
        }' "$2"
}
# Median of the benchmark NAME in the main run (or in the CSV file given second).
figure() {
    values "$1" "${2:-$WORK/results.csv}" >"$WORK/one"
    [ -s "$WORK/one" ] && median "$WORK/one" | awk '{ printf "%.2f", $1 }' || printf -- "-"
}

run_bench() {
    log=$1
    shift
    "$BENCH_DIR/faunapad-bench" --data="$WORK/data" --shipped="$SHIPPED" --benchmark_format=csv \
        "$@" 2>"$log" || { cat "$log" >&2; exit 1; }
}

row() { printf '%-46s %-22s %-22s %-18s %6s  %s\n' "$@"; }

# What a screen scale of 4 adds to a start, pair by pair: ours (the device at scale 4 less at
# scale 1), the reference's (the minimal window's, the same way), ours less the reference's,
# and the verdict on our median against the target in milliseconds.
extra_row() {
    label=$1 ours4=$2 ours1=$3 reference4=$4 reference1=$5 target=$6
    pair_differences "$ours4" "$ours1" "$WORK/extra-ours"
    pair_differences "$reference4" "$reference1" "$WORK/extra-reference"
    pair_differences "$WORK/extra-ours" "$WORK/extra-reference" "$WORK/extra-beyond"
    row "$label" "$(spread "$WORK/extra-ours" 1)" "$(spread "$WORK/extra-reference" 1)" \
        "$(spread "$WORK/extra-beyond" 1)" "+$target" \
        "$(verdict "$(median "$WORK/extra-ours")" "$target")"
}

# A paired figure: ours and the reference from two files, their ratios, target and verdict.
paired_row() {
    label=$1 ours=$2 reference=$3 target=$4 digits=${5:-2}
    pair_ratios "$ours" "$reference" "$WORK/ratios"
    row "$label" "$(spread "$ours" "$digits")" "$(spread "$reference" "$digits")" \
        "$(spread "$WORK/ratios")" "$target" "$(verdict "$(median "$WORK/ratios")" "$target")"
}

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "Writing the generated content..."
"$BENCH_DIR/faunapad-benchdata" "$WORK/data"
LARGE=$WORK/data/large-file
PLAIN_100K=$WORK/data/topics-100000/faunapad.txt
: >"$WORK/empty"
cp "$LARGE/faunapad.dat" "$WORK/cp-copy"
cp -r "$SHIPPED" "$WORK/shipped"
cp -r "$SHIPPED" "$WORK/startup"

PAIRED='^(ReadReference|SearchTopic/miss|StepAtLastTopic)/topics:(100000|1000000)'
PAIRED="$PAIRED|^(ListTopicNames|Keystroke/miss|FindInDescriptions/few)/topics:1000000|^DecodeFile/100MB"
PAIRED="$PAIRED|^(BackToLastTopic|ForwardToLastTopic|RandomPick)/topics:1000000"
PAIRED="$PAIRED|^Click/(Find/all|imgListTopics)/topics:1000000"
PAIRED="$PAIRED|^(ReadReference|SearchTopic/miss|ListTopicNames)/short:1000000"
PAIRED="$PAIRED|^(ReadReference|SuggestionsFor/oneLetter)/short:10000000"
# Both programs start the same way, from the same folder, to their first frame (first_frame).
start_device() { first_frame ./faunapad; }
start_minimal() { first_frame "$BENCH_DIR/faunapad-minimalwindow"; }
# At a screen scale of 4 the device opens with the skin drawn at four times its size.
at_scale_4() { QT_SCALE_FACTOR=4 "$@"; }

# A real X server for the window figures, when Xvfb is installed: it picks a free display and
# says which once it is ready.
X_DISPLAY=
if command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$WORK/x-display" \
        2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
    tries=0
    while [ ! -s "$WORK/x-display" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -s "$WORK/x-display" ] && X_DISPLAY=:$(head -n 1 "$WORK/x-display")
fi
[ -n "$X_DISPLAY" ] || echo "Xvfb is not installed: the window figures are taken offscreen only."
on_x() { DISPLAY=$X_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

round=1
while [ $round -le "$ROUNDS" ]; do
    echo "Round $round of $ROUNDS: references and figures side by side..."
    cp_run=$(median3_ms cp "$LARGE/faunapad.dat" "$WORK/cp-copy")
    cp_start=$(median3_ms cp "$WORK/empty" "$WORK/cp-empty")
    grep_run=$(median3_ms grep -c '^~' "$PLAIN_100K")
    grep_start=$(median3_ms grep -c '^~' "$WORK/empty")
    echo "$cp_run $cp_start" | awk '{ printf "%.4f\n", $1 - $2 }' >>"$WORK/cp"
    echo "$grep_run $grep_start" | awk '{ printf "%.4f\n", $1 - $2 }' >>"$WORK/grep"
    run_bench "$WORK/paired.log" --benchmark_filter="$PAIRED" --benchmark_min_time=0.3 \
        >"$WORK/paired.csv"
    for name in DecodeFile/100MB ReadReference/topics:100000 SearchTopic/miss/topics:100000 \
        StepAtLastTopic/topics:100000 ReadReference/topics:1000000 \
        SearchTopic/miss/topics:1000000 StepAtLastTopic/topics:1000000 \
        BackToLastTopic/topics:1000000 ForwardToLastTopic/topics:1000000 \
        RandomPick/topics:1000000 ListTopicNames/topics:1000000 Keystroke/miss/topics:1000000 \
        FindInDescriptions/few/topics:1000000 Click/Find/all/topics:1000000 \
        Click/imgListTopics/topics:1000000 ReadReference/short:1000000 \
        SearchTopic/miss/short:1000000 ListTopicNames/short:1000000 ReadReference/short:10000000 \
        SuggestionsFor/oneLetter/short:10000000; do
        values "$name" "$WORK/paired.csv" >>"$WORK/$(echo "$name" | tr '/:' '__')"
    done
    i=0
    while [ $i -lt $STARTS_PER_ROUND ]; do
        start_device >>"$WORK/start-device"
        start_minimal >>"$WORK/start-minimal"
        at_scale_4 start_device >>"$WORK/start-device-4"
        at_scale_4 start_minimal >>"$WORK/start-minimal-4"
        if [ -n "$X_DISPLAY" ]; then
            on_x start_device >>"$WORK/x-start-device"
            on_x start_minimal >>"$WORK/x-start-minimal"
            on_x at_scale_4 start_device >>"$WORK/x-start-device-4"
            on_x at_scale_4 start_minimal >>"$WORK/x-start-minimal-4"
        fi
        i=$((i + 1))
    done
    if [ -n "$X_DISPLAY" ]; then
        on_x "$BENCH_DIR/faunapad-peakmemory" "$SHIPPED/faunapad" "$WORK/shipped" \
            >>"$WORK/memory-shipped"
        on_x "$BENCH_DIR/faunapad-peakmemory" "$SHIPPED/faunapad" "$WORK/data/topics-1000000" \
            >>"$WORK/memory-1m"
    fi
    round=$((round + 1))
done

echo "Running the benchmarks..."
run_bench "$WORK/bench.log" --benchmark_repetitions=5 --benchmark_min_time=0.2 >"$WORK/results.csv"
ON_X='^(Click/imgListTopics|Keystroke/(oneLetter|miss|characterShown)|Enlarge/listAtEnd/to:2'
ON_X="$ON_X|Shrink/listAtEnd/to:1)/topics:(100000|1000000)|^Shipped/(click|help|keystroke)"
if [ -n "$X_DISPLAY" ]; then
    echo "Running the window benchmarks on the X server $X_DISPLAY..."
    on_x run_bench "$WORK/x-bench.log" --benchmark_filter="$ON_X" --benchmark_repetitions=5 \
        --benchmark_min_time=0.2 >"$WORK/x-results.csv"
fi

echo
echo "Pairs run side by side, $ROUNDS rounds; each cell min / median / max; verdict by median ratio"
row "Figure" "ours" "reference" "ratio" "target" ""
paired_row "SearchTopic miss, 100,000, vs read() (ms)" "$WORK/SearchTopic_miss_topics_100000" \
    "$WORK/ReadReference_topics_100000" 1.2
paired_row "SearchTopic miss, 1,000,000, vs read() (ms)" "$WORK/SearchTopic_miss_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 1.2
paired_row "Step at the last topic, 100,000, vs read()" "$WORK/StepAtLastTopic_topics_100000" \
    "$WORK/ReadReference_topics_100000" 2.2
paired_row "Step at the last topic, 1,000,000, vs read()" "$WORK/StepAtLastTopic_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 2.2
paired_row "Back to the last topic, 1,000,000, vs read()" "$WORK/BackToLastTopic_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 2.0
paired_row "Forward to the last topic, 1,000,000, vs read()" \
    "$WORK/ForwardToLastTopic_topics_1000000" "$WORK/ReadReference_topics_1000000" 2.0
paired_row "Random pick, 1,000,000, vs read()" "$WORK/RandomPick_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 2.0
paired_row "Topic list, 1,000,000, vs read() (ms)" "$WORK/ListTopicNames_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 1.8
paired_row "SearchTopic miss, 1,000,000 short records" "$WORK/SearchTopic_miss_short_1000000" \
    "$WORK/ReadReference_short_1000000" 1.5
paired_row "Topic list, 1,000,000 short records" "$WORK/ListTopicNames_short_1000000" \
    "$WORK/ReadReference_short_1000000" 4
paired_row "One letter's suggestions, 10,000,000 short" \
    "$WORK/SuggestionsFor_oneLetter_short_10000000" "$WORK/ReadReference_short_10000000" 3
paired_row "Last key to suggestions painted, 1,000,000" "$WORK/Keystroke_miss_topics_1000000" \
    "$WORK/ReadReference_topics_1000000" 1.5
paired_row "Start-up to first frame vs minimal window" "$WORK/start-device" \
    "$WORK/start-minimal" 1.1 1
if [ -n "$X_DISPLAY" ]; then
    paired_row "  the same on the X server (Xvfb)" "$WORK/x-start-device" \
        "$WORK/x-start-minimal" 1.1 1
fi
extra_row "Start-up at screen scale 4: added (ms)" "$WORK/start-device-4" "$WORK/start-device" \
    "$WORK/start-minimal-4" "$WORK/start-minimal" 16
if [ -n "$X_DISPLAY" ]; then
    extra_row "  the same on the X server (Xvfb)" "$WORK/x-start-device-4" \
        "$WORK/x-start-device" "$WORK/x-start-minimal-4" "$WORK/x-start-minimal" 16
fi
if [ -n "$X_DISPLAY" ]; then
    paired_row "Peak memory (KiB), 1,000,000 listed vs shipped" "$WORK/memory-1m" \
        "$WORK/memory-shipped" 1.6 0
fi
paired_row "Find, few topics, 1,000,000, vs read() (ms)" \
    "$WORK/FindInDescriptions_few_topics_1000000" "$WORK/ReadReference_topics_1000000" 1.5
paired_row "Find, every topic, painted, vs the list (ms)" "$WORK/Click_Find_all_topics_1000000" \
    "$WORK/Click_imgListTopics_topics_1000000" 2.0
paired_row "DecodeFile, 100 MB, vs cp (ms)" "$WORK/DecodeFile_100MB" "$WORK/cp" 1.5
paired_row "SearchTopic miss, 100,000, vs grep -c '^~'" "$WORK/SearchTopic_miss_topics_100000" \
    "$WORK/grep" 2.0
echo "  (start-up: new processes, from their start to their first frame, $((ROUNDS * STARTS_PER_ROUND)) pairs; at scale"
echo "  4, ours and the minimal window's time added to their start at scale 1, and ours less theirs;"
echo "  cp and grep: median of three runs a round, less their start-up on an empty file)"

# A figure of the main run (or of the CSV file given fourth) with its target: min / median /
# max of its repetitions.
target_row() {
    values "$2" "${4:-$WORK/results.csv}" >"$WORK/one"
    if [ -s "$WORK/one" ]; then
        row "$1" "$(spread "$WORK/one")" "" "" "$3" "$(verdict "$(median "$WORK/one")" "$3")"
    else
        row "$1" "-" "" "" "$3" "not run"
    fi
}

echo
echo "Targets of single figures, ms (min / median / max of five repetitions)"
target_row "Topic list, 1,000,000, click to painted" Click/imgListTopics/topics:1000000 100
target_row "Keystroke to its character painted, 1,000,000" \
    Keystroke/characterShown/topics:1000000 16
target_row "Enlarge, 1,000,000 listed, at its end" Enlarge/listAtEnd/to:2/topics:1000000 20
target_row "Shrink, 1,000,000 listed, at its end" Shrink/listAtEnd/to:1/topics:1000000 20
target_row "Keystroke to suggestions painted, 100,000" Keystroke/oneLetter/topics:100000 30
target_row "  the fifth letter of a name" Keystroke/fifthLetter/topics:100000 30
target_row "  a letter no name begins with" Keystroke/miss/topics:100000 30
target_row "Shipped content: keystroke to suggestions" Shipped/keystroke 16
slowest=$(awk -F, '$1 ~ /^"Shipped\/(click|help)\/.*real_time"$/ {
        scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
        sum[$1] += $3 * scale; n[$1]++ }
    END { for (k in sum) if (sum[k] / n[k] > max) { max = sum[k] / n[k]; name = k }
          gsub(/"|\/real_time/, "", name); print name }' "$WORK/results.csv")
target_row "Shipped content: slowest click" "$slowest" 16
echo "  ($slowest, the slowest by mean of every element in normal and in help mode)"

if [ -n "$X_DISPLAY" ]; then
    echo
    echo "The same on the X server (Xvfb), ms (min / median / max of five repetitions)"
    X=$WORK/x-results.csv
    target_row "Topic list, 1,000,000, click to painted" Click/imgListTopics/topics:1000000 100 "$X"
    target_row "Keystroke to its character painted, 1,000,000" \
        Keystroke/characterShown/topics:1000000 16 "$X"
    target_row "Keystroke to suggestions painted, 100,000" Keystroke/oneLetter/topics:100000 30 "$X"
    target_row "  a letter no name begins with" Keystroke/miss/topics:100000 30 "$X"
    target_row "Enlarge, 1,000,000 listed, at its end" Enlarge/listAtEnd/to:2/topics:1000000 20 "$X"
    target_row "Shrink, 1,000,000 listed, at its end" Shrink/listAtEnd/to:1/topics:1000000 20 "$X"
    target_row "Shipped content: keystroke to suggestions" Shipped/keystroke 16 "$X"
    x_slowest=$(awk -F, '$1 ~ /^"Shipped\/(click|help)\/.*real_time"$/ {
            scale = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
            sum[$1] += $3 * scale; n[$1]++ }
        END { for (k in sum) if (sum[k] / n[k] > max) { max = sum[k] / n[k]; name = k }
              gsub(/"|\/real_time/, "", name); print name }' "$X")
    target_row "Shipped content: slowest click" "$x_slowest" 16 "$X"
    echo "  ($x_slowest)"
fi
# A figure of the main run held to another: the ratio of their medians, or their difference.
held_row() {
    ours=$(figure "$2") reference=$(figure "$3")
    value=$(awk -v a="$ours" -v b="$reference" -v how="$4" \
        'BEGIN { printf "%.2f", how == "ratio" ? a / b : a - b }')
    row "$1" "$ours" "$reference" "$value" "$5" "$(verdict "$value" "$5")"
}
echo
row "Find and names, medians (ms)" "ours" "reference" "ratio / more" "target" ""
held_row "Click on a listed name, 1,000,000, vs search" Click/ListedName/last/topics:1000000 \
    Click/ImgSearch/last/topics:1000000 difference 16

echo
row "Click to painted result, medians (ms)" "1,000 / 10,000" "100,000" "1,000,000" "target" ""
for click in ImgSearch/first ImgSearch/last ImgSearch/miss imgNextTopic/atEnd imgNextImg/lastTopic \
    imgListTopics Keystroke/oneLetter Keystroke/fifthLetter Keystroke/miss Keystroke/characterShown; do
    case $click in
    Keystroke/characterShown) name=$click limit=16 ;;
    Keystroke/*) name=$click limit=30 ;;
    imgListTopics) name=Click/$click limit=100 ;;
    *) name=Click/$click limit=50 ;;
    esac
    big=$(figure "$name/topics:100000")
    row "$name" "$(figure "$name/topics:1000") / $(figure "$name/topics:10000")" "$big" \
        "$(figure "$name/topics:1000000")" "$limit" "$(verdict "$big" "$limit") at 100,000"
done
for op in SearchTopic/first SearchTopic/last SearchTopic/miss StepAtLastTopic ListTopicNames \
    SuggestionsFor/oneLetter SuggestionsFor/fifthLetter SuggestionsFor/miss; do
    row "$op (no window)" "$(figure "$op/topics:1000") / $(figure "$op/topics:10000")" \
        "$(figure "$op/topics:100000")" "$(figure "$op/topics:1000000")" "" ""
done
row "ShowPicture, 121 x 121 BMP" "$(figure ShowPicture)" "" "" "" ""
pictures=$(figure Click/ImgSearch/last/picturePerTopic:1000)
row "Click/ImgSearch/last, a picture per topic" "$pictures" "" "" "50" "$(verdict "$pictures" 50)"

echo
row "Shipped content, medians (ms)" "" "" "" "target" ""
row "Start-up of Form1" "$(figure Shipped/Form1Startup)" "" "" "" ""
arrow=$(figure Shipped/arrow/imgNextImg/lastTopic)
row "Picture arrow, last topic" "$arrow" "" "" "16" "$(verdict "$arrow" 16)"
for step in Enlarge/to:2 Enlarge/to:3 Enlarge/to:4 Shrink/to:3 Shrink/to:2 Shrink/to:1; do
    took=$(figure "Shipped/$step")
    row "$step, painted" "$took" "" "" "16" "$(verdict "$took" 16)"
done
echo "  (steps between two sizes shown before; the first step to each size, which reads its"
echo "  skin, is among the skin's figures at the end)"

# A search at 4x shows the picture and then reads and shows its drawing at 4x; it must take at
# most one frame more than the same search at the device's own size.
echo
row "Search, shipped content, medians (ms)" "at 1x" "at 4x" "4x - 1x" "target" ""
for format in gif bmp jpeg; do
    own=$(figure "Shipped/search/$format/scale:1")
    four=$(figure "Shipped/search/$format/scale:4")
    more=$(awk -v a="$four" -v b="$own" 'BEGIN { printf "%.2f", a - b }')
    row "A creature whose picture is $format" "$own" "$four" "$more" "16.7" "$(verdict "$more" 16.7)"
done

echo
echo "The skin at screen scales 1, 2 and 4 (bench/skinscales.sh):"
ROUNDS=$ROUNDS sh "$(dirname "$0")/skinscales.sh" "$BUILD_DIR" >"$WORK/skinscales.txt"
grep -v '^Machine: \|^Round \|^Running ' "$WORK/skinscales.txt"
