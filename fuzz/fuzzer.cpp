// libFuzzer entry for one harness, chosen at build time by FAUNAPAD_FUZZ_HARNESS.

#include "fuzz/harnesses.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

std::string scratchFolder;

void removeScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

} // namespace

// The file harnesses write into the current folder: give them a private one.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char pattern[] = "/tmp/faunapad-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) {
        std::perror("faunapad fuzzer: scratch folder");
        std::exit(1);
    }
    scratchFolder = pattern;
    std::atexit(removeScratchFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    faunapad::fuzz::FAUNAPAD_FUZZ_HARNESS(data, size);
    return 0;
}
