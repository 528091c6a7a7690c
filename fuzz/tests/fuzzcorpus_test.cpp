#include "fuzz/fuzzerlist.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace faunapad {

namespace fuzz {

using faunapad::test::operator<<;

std::string rowLabel(const NamedHarness &fuzzer)
{
    return fuzzer.name;
}

} // namespace fuzz

namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

namespace fs = std::filesystem;

using fuzz::NamedHarness;

class FuzzCorpusTest : public ::testing::TestWithParam<NamedHarness>
{
};

// Every seed and every input that once made a fuzzer fail (kept under crashes/) goes through
// the same harness the fuzzer runs; a fault aborts the test.
TEST_P(FuzzCorpusTest, ReplaysEveryInput)
{
    const fs::path corpus = fs::path(FAUNAPAD_FUZZ_CORPUS_DIR) / GetParam().name;
    const std::string folder = corpus.string();
    int replayed = 0;
    for (const auto &entry : fs::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = test::readFile(entry.path().string());
        test::TestFolder scratch;
        SCOPED_TRACE(entry.path().string());
        GetParam().run(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no corpus in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Corpora, FuzzCorpusTest, ::testing::ValuesIn(fuzz::Fuzzers), RowName());

} // namespace
} // namespace faunapad
