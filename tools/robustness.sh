#!/bin/sh
# Robustness checks beyond the ordinary test suite.
#
#   tools/robustness.sh sanitize   build with AddressSanitizer and UndefinedBehaviorSanitizer
#                                  into ./build-sanitize and run the whole test suite there
#   tools/robustness.sh fuzz [s]   build the libFuzzer harnesses with clang into ./build-fuzz
#                                  and run each for s seconds (default 60)
#
# Any sanitizer report, or any crash, leak, timeout or out-of-memory found while fuzzing,
# makes the script fail. Fuzzer statistics are kept in build-fuzz/<fuzzer>.log.
set -eu

cd "$(dirname "$0")/.."
SANITIZE_DIR=build-sanitize
# Absolute: the fuzzers work in a scratch folder of their own.
FUZZ_DIR=$(pwd)/build-fuzz
# Each fuzzer is built as fuzz_NAME for the NAME that begins its line in fuzz/fuzzers.txt.
FUZZERS=$(sed -n 's/^\([a-z][a-z]*\) .*/fuzz_\1/p' fuzz/fuzzers.txt)

usage() {
    echo "usage: $0 sanitize | fuzz [seconds]" >&2
    exit 2
}

sanitize() {
    cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAUNAPAD_SANITIZE=ON
    cmake --build "$SANITIZE_DIR" --parallel
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure --parallel "$(nproc)"
}

# Runs one fuzzer on a scratch copy of its seed corpus, so the committed corpus stays small.
run_fuzzer() {
    name=$1
    seconds=$2
    seeds=$(pwd)/fuzz/corpus/${name#fuzz_}
    work=$FUZZ_DIR/work/$name
    rm -rf "$work"
    mkdir -p "$work" "$FUZZ_DIR/artifacts"
    cp "$seeds"/* "$work"/
    echo "== $name for ${seconds}s"
    "$FUZZ_DIR/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 -dict="$(pwd)/fuzz/${name#fuzz_}.dict" \
        -artifact_prefix="$FUZZ_DIR/artifacts/$name-" "$work" >"$FUZZ_DIR/$name.log" 2>&1 || {
        tail -n 60 "$FUZZ_DIR/$name.log"
        echo "$name found a fault; the input is in $FUZZ_DIR/artifacts" >&2
        return 1
    }
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "$FUZZ_DIR/$name.log" || true
}

fuzz() {
    seconds=${1:-60}
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFAUNAPAD_FUZZ=ON -DFAUNAPAD_BUILD_TESTS=OFF
    # shellcheck disable=SC2086
    cmake --build "$FUZZ_DIR" --parallel --target $FUZZERS
    for fuzzer in $FUZZERS; do
        run_fuzzer "$fuzzer" "$seconds"
    done
}

[ $# -ge 1 ] || usage
case "$1" in
    sanitize) sanitize ;;
    fuzz) fuzz "${2:-60}" ;;
    *) usage ;;
esac
