/*
 * Checks that DecodeFile writes the bitwise complement of each source byte to the destination, and
 * what it leaves on disk when it succeeds or fails. Complementing twice gives the original back,
 * so the same call both scrambles and restores. The file tests write their sources by relative
 * name into the fixture's folder, decode there and read the result back; complementBytes is tested
 * directly in memory.
 */
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "tests/support/contentfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace faunapad {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using test::fileExists;
using test::readFile;
using test::writeFile;

class DecodeFileTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees files left by another.
    test::TestFolder folder;
};

TEST_F(DecodeFileTest, ComplementsEachByteAndRestoresOnSecondPass)
{
    writeFile("in", "abc");
    DecodeFile("in", "out");
    // 'a', 'b' and 'c' are 0x61, 0x62 and 0x63; 0xff minus each gives 0x9e, 0x9d and 0x9c.
    EXPECT_EQ(readFile("out"), "\x9e\x9d\x9c");
    DecodeFile("out", "back");
    EXPECT_EQ(readFile("back"), "abc");
}

TEST_F(DecodeFileTest, MapsEveryByteValueToItsComplement)
{
    std::string all;
    for (int value = 0; value < 256; ++value)
        all += static_cast<char>(value);
    writeFile("in", all);
    DecodeFile("in", "out");
    const std::string out = readFile("out");
    ASSERT_EQ(out.size(), 256u);
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(static_cast<unsigned char>(out[value]), 255 - value) << "byte " << value;
}

TEST_F(DecodeFileTest, CopiesFilesLargerThanOneBufferExactly)
{
    // The odd length is no multiple of a power-of-two buffer, so a short last block is covered.
    // The pattern below repeats every 251 bytes, a prime, so blocks of such a size written in the
    // wrong order would show.
    std::string big(1'000'003, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7919 % 251);
    writeFile("in", big);
    DecodeFile("in", "out");
    EXPECT_EQ(readFile("out"), test::complemented(big));
}

// Whole words and the bytes left after them, at every alignment.
TEST(ComplementBytesTest, ComplementsEveryByteWhateverTheLengthAndAlignment)
{
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t length = 0; length <= 33; ++length) {
            // The bytes before the range and the one after it keep 0x5a, which exposes a write
            // outside the range. With offset 3 and length 2, bytes 3 and 4 go from 3 and 40 to 252
            // and 215, and the other four stay.
            std::vector<unsigned char> bytes(offset + length + 1, 0x5a);
            for (std::size_t i = 0; i < length; ++i)
                bytes[offset + i] = static_cast<unsigned char>(i * 37 + offset);
            complementBytes(bytes.data() + offset, length);
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const bool inside = i >= offset && i < offset + length;
                // The operand of ~ is promoted to int, giving a negative number, so the result is
                // cut back to one byte before comparing.
                const auto expected = static_cast<unsigned char>(
                    inside ? ~static_cast<unsigned char>((i - offset) * 37 + offset) : 0x5a);
                ASSERT_EQ(bytes[i], expected)
                    << "offset " << offset << ", length " << length << ", byte " << i;
            }
        }
    }
}

TEST_F(DecodeFileTest, EmptySourceGivesEmptyDestination)
{
    writeFile("in", "");
    DecodeFile("in", "out");
    EXPECT_EQ(readFile("out"), "");
}

TEST_F(DecodeFileTest, ReplacesALongerExistingDestination)
{
    // Were the old file overwritten without being shortened, 4997 of its bytes would remain after
    // the new three.
    writeFile("out", std::string(5000, 'x'));
    writeFile("in", "abc");
    DecodeFile("in", "out");
    EXPECT_EQ(readFile("out"), "\x9e\x9d\x9c");
}

TEST_F(DecodeFileTest, MissingSourceNamesTheFileAndLeavesTheDestinationAlone)
{
    writeFile("out", "old");
    EXPECT_THAT([] { DecodeFile("missing.img", "out"); },
                ThrowsMessage<Error>(HasSubstr("missing.img")));
    // The old content must survive, so a failed source may not cost the destination.
    EXPECT_EQ(readFile("out"), "old");
}

TEST_F(DecodeFileTest, RefusesAFolderAsSource)
{
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // proves nothing.
    std::filesystem::create_directory("folder.img");
    EXPECT_THROW(DecodeFile("folder.img", "out"), Error);
    EXPECT_FALSE(fileExists("out"));
}

TEST_F(DecodeFileTest, ReplacesAPlantedLinkInsteadOfWritingThroughIt)
{
    writeFile("victim", "keep me");
    std::filesystem::create_symlink("victim", "out");
    writeFile("in", "abc");
    DecodeFile("in", "out");
    EXPECT_EQ(readFile("victim"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink("out"));
    EXPECT_EQ(readFile("out"), "\x9e\x9d\x9c");
}

TEST_F(DecodeFileTest, LeavesNoPartialFileBehind)
{
    writeFile("in", "abc");
    DecodeFile("in", "out");
    // The iterator also lists names starting with a dot, so a hidden temporary file would fail
    // here.
    for (const auto &entry : std::filesystem::directory_iterator("."))
        EXPECT_TRUE(entry.path().filename() == "in" || entry.path().filename() == "out")
            << entry.path();
}

} // namespace
} // namespace faunapad
