#include "contentfixture.h"
#include "harnesses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace faunapad {
namespace {

namespace fs = std::filesystem;

struct CorpusCase
{
    const char *corpus;
    void (*harness)(const std::uint8_t *, std::size_t);
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const CorpusCase &testCase, std::ostream *out)
{
    *out << testCase.corpus;
}

class FuzzCorpusTest : public ::testing::TestWithParam<CorpusCase>
{
};

// Every seed and every input that once made a fuzzer fail (kept under crashes/) goes through
// the same harness the fuzzer runs; a fault aborts the test.
TEST_P(FuzzCorpusTest, ReplaysEveryInput)
{
    const fs::path corpus = fs::path(FAUNAPAD_FUZZ_CORPUS_DIR) / GetParam().corpus;
    const std::string folder = corpus.string();
    int replayed = 0;
    for (const auto &entry : fs::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = test::readFile(entry.path().string());
        test::TestFolder scratch;
        SCOPED_TRACE(entry.path().string());
        GetParam().harness(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no corpus in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Corpora, FuzzCorpusTest,
                         ::testing::Values(CorpusCase{"datareader", fuzz::readFieldsAndLines},
                                           CorpusCase{"datapass", fuzz::passOverWorkingData},
                                           CorpusCase{"filename", fuzz::checkPlainFileName},
                                           CorpusCase{"picture", fuzz::loadPictureBytes},
                                           CorpusCase{"codepage", fuzz::convertCodePage}),
                         [](const auto &info) { return std::string(info.param.corpus); });

} // namespace
} // namespace faunapad
