// faunapad-bench [--data=FOLDER] [--shipped=FOLDER] [benchmark options]
//
// Times the decoder, the topic lookup and the device window's clicks on generated content
// (written by faunapad-benchdata into FOLDER, or into a temporary folder when none is given)
// and on the shipped content. Window benchmarks click the real hotspots of Form1 on the
// offscreen platform and stop the clock once the window has painted the result. The passes
// without a window are in headlessbenchmarks.cpp, the window on the generated content in
// windowbenchmarks.cpp and on the shipped content in shippedbenchmarks.cpp; back, forward, the
// random creature, the favourite light and the device menu in navigationbenchmarks.cpp.
#include "bench/benchcases.h"
#include "bench/benchcontent.h"
#include "bench/benchmain.h"
#include "bench/picturescalebenchmarks.h"

#include <QTemporaryDir>

#include <filesystem>

int main(int argc, char **argv)
{
    using namespace faunapad::bench;
    QTemporaryDir generated;
    const auto settleFolders = [&generated] {
        if (g_shippedContent.empty())
            g_shippedContent = FAUNAPAD_SHIPPED_CONTENT;
        if (g_dataRoot.empty()) {
            g_dataRoot = generated.path().toStdString();
            writeStandardContent(g_dataRoot);
        }
        g_dataRoot = std::filesystem::absolute(g_dataRoot).string();
        g_shippedContent = std::filesystem::absolute(g_shippedContent).string();
        return true;
    };
    const auto registerBenchmarks = [] {
        registerHeadlessBenchmarks();
        registerWindowBenchmarks();
        registerShippedBenchmarks();
        registerNavigationBenchmarks();
        registerPictureScaleBenchmarks();
        registerFindBenchmarks();
    };
    return runBenchmarkProgram(argc, argv,
                               {{"--data", &g_dataRoot}, {"--shipped", &g_shippedContent}},
                               settleFolders, registerBenchmarks);
}
