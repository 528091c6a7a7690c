/*
 * Runs one benchmark program from its arguments to its exit status; the program's own options are
 * taken out first, so that neither Qt nor the benchmark library meets them.
 */
#include "bench/benchmain.h"

#include "tests/support/runtimefolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace faunapad::bench {

int runBenchmarkProgram(int argc, char **argv, const OwnOptions &options,
                        const std::function<bool()> &prepare,
                        const std::function<void()> &registerBenchmarks)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    takeOwnOptions(argc, argv, options);
    // The devices measured remember their state in a private folder, not the user's.
    const auto memoryFolders = faunapad::test::usePrivateMemoryFolders();
    QApplication app(argc, argv);
    if (!prepare())
        return 1;

    benchmark::Initialize(&argc, argv);
    // Qt and the library have each removed the arguments they know, so one left over ends the
    // program.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace faunapad::bench
