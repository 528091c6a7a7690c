#!/bin/sh
# Robustness checks beyond the ordinary test suite.
#
#   tools/robustness.sh sanitize   build with AddressSanitizer and UndefinedBehaviorSanitizer
#                                  into ./build-sanitize and run the whole test suite there
#   tools/robustness.sh fuzz [s]   build the libFuzzer harnesses with clang into ./build-fuzz
#                                  and run each for s seconds (default 60)
#   tools/robustness.sh fuzz-large [s]
#                                  the same for the fuzzers that read whole files, with inputs
#                                  of up to 1 MiB instead of libFuzzer's few kilobytes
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
# The fuzzers whose input is a whole file: large inputs reach what small ones cannot, such as
# the reader's refill past its 64 KiB buffer, a JPEG of thousands of scans behind stray bytes,
# and pictures Qt would convert in strips on other threads.
LARGE_FUZZERS="fuzz_datareader fuzz_datapass fuzz_picture"
LARGE_MAX_LEN=1048576

usage() {
    echo "usage: $0 sanitize | fuzz [seconds] | fuzz-large [seconds]" >&2
    exit 2
}

sanitize() {
    cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAUNAPAD_SANITIZE=ON
    cmake --build "$SANITIZE_DIR" --parallel
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure --parallel "$(nproc)"
}

# Runs one fuzzer on a scratch copy of its seed corpus, so the committed corpus stays small.
# A third argument names the run ("large") and the rest are more libFuzzer options.
run_fuzzer() {
    name=$1
    seconds=$2
    run=${3:-}
    shift 2
    if [ $# -gt 0 ]; then shift; fi
    log=$FUZZ_DIR/$name${run:+-$run}.log
    seeds=$(pwd)/fuzz/corpus/${name#fuzz_}
    work=$FUZZ_DIR/work/$name${run:+-$run}
    rm -rf "$work"
    mkdir -p "$work" "$FUZZ_DIR/artifacts"
    cp "$seeds"/* "$work"/
    echo "== $name${run:+ ($run inputs)} for ${seconds}s"
    "$FUZZ_DIR/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 -dict="$(pwd)/fuzz/${name#fuzz_}.dict" "$@" \
        -artifact_prefix="$FUZZ_DIR/artifacts/$name-" "$work" >"$log" 2>&1 || {
        tail -n 60 "$log"
        echo "$name found a fault; the input is in $FUZZ_DIR/artifacts" >&2
        return 1
    }
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "$log" || true
}

build_fuzzers() {
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFAUNAPAD_FUZZ=ON -DFAUNAPAD_BUILD_TESTS=OFF
    # shellcheck disable=SC2086
    cmake --build "$FUZZ_DIR" --parallel --target $FUZZERS
}

fuzz() {
    seconds=${1:-60}
    build_fuzzers
    for fuzzer in $FUZZERS; do
        run_fuzzer "$fuzzer" "$seconds"
    done
}

fuzz_large() {
    seconds=${1:-60}
    build_fuzzers
    for fuzzer in $LARGE_FUZZERS; do
        run_fuzzer "$fuzzer" "$seconds" large -max_len="$LARGE_MAX_LEN"
    done
}

[ $# -ge 1 ] || usage
case "$1" in
    sanitize) sanitize ;;
    fuzz) fuzz "${2:-60}" ;;
    fuzz-large) fuzz_large "${2:-60}" ;;
    *) usage ;;
esac
