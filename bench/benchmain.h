#pragma once

#include "bench/benchdevice.h"

#include <functional>

namespace faunapad::bench {

// The main of a benchmark program: takes the program's own options out of the arguments,
// starts a Qt application on the offscreen platform (unless another one is chosen), calls
// `prepare` (which settles the options; false ends the program with status 1), then registers
// the benchmarks with `registerBenchmarks` and runs the ones the arguments select.
int runBenchmarkProgram(int argc, char **argv, const OwnOptions &options,
                        const std::function<bool()> &prepare,
                        const std::function<void()> &registerBenchmarks);

} // namespace faunapad::bench
