/*
 * Checks how a data file's bytes split into fields and into lines, and which lines are topic
 * lines. A reader test writes its bytes to data.txt, opens the fixture's one reader on them and
 * reads forward, so each expectation rests on the reads before it. Reads past the end of the file
 * or over MaxLineLength must throw an Error, whose text some tests match as well. The topic line
 * tests need no file and work on plain strings.
 */
#include "data/datareader.h"
#include "data/topicline.h"
#include "scramble/error.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace faunapad {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using faunapad::test::operator<<;
using faunapad::test::RowName;

// Opens a reader on a file holding `bytes`.
class ReaderTest : public ::testing::Test
{
protected:
    DataReader &readerOn(const std::string &bytes)
    {
        test::writeFile("data.txt", bytes);
        reader.open();
        return reader;
    }

    // Declared before the reader, so it is set up first and goes only after the reader is gone.
    test::TestFolder folder;
    DataReader reader{"data.txt"};
};

struct FieldCase
{
    const char *label;
    std::string bytes;
    std::vector<std::string> fields;
};

// ReaderTest is already a ::testing::Test, so the row comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FieldSyntaxTest : public ReaderTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(FieldSyntaxTest, SplitsFields)
{
    DataReader &data = readerOn(GetParam().bytes);
    for (const std::string &expected : GetParam().fields)
        EXPECT_EQ(data.readField(), expected);
    // Reading the last field has to use up its line end too: after c in "a,b,c\r\n" nothing is
    // left.
    EXPECT_TRUE(data.atEnd());
}

// A blank line is no field but an empty pair of quotes is: two blank lines between a and b give
// nothing, while two lines of "" give two empty fields.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldSyntaxTest,
    ::testing::Values(FieldCase{"one_per_line", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
                      FieldCase{"commas", "a,b,c\r\n", {"a", "b", "c"}},
                      FieldCase{"quoted_with_comma", "\"a, b\",c\r\n", {"a, b", "c"}},
                      FieldCase{"quoted_with_spaces", "\"  x  \"\r\n", {"  x  "}},
                      FieldCase{"blank_lines_skipped", "a\r\n\r\n\r\nb\r\n", {"a", "b"}},
                      FieldCase{"leading_spaces_skipped", "   a\r\n", {"a"}},
                      FieldCase{"lone_cr", "a\rb\rc", {"a", "b", "c"}},
                      FieldCase{"lone_lf", "a\nb\n", {"a", "b"}},
                      FieldCase{"ends_at_end_of_file", "a\r\nlast", {"a", "last"}},
                      FieldCase{"empty_quoted", "\"\"\r\n\"\"\r\n", {"", ""}},
                      FieldCase{"text_after_closing_quote_dropped", "\"a\"junk,b\r\n", {"a", "b"}},
                      FieldCase{"windows_1252_bytes_kept", "caf\xe9\r\n", {"caf\xe9"}}),
    RowName());

TEST_F(ReaderTest, SkipHeaderThenReadDataLineGivesTheEleventhLine)
{
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    DataReader &data = readerOn(text);
    data.skipHeader();
    // The header is ten lines. A skip of one too many would still find a line here, the twelfth,
    // and fail on its text.
    EXPECT_EQ(data.readDataLine(), "line 11");
}

TEST_F(ReaderTest, ReadHeaderFieldReturnsTheNthField)
{
    DataReader &data = readerOn("one,two,\"three, really\",four,five\r\n");
    EXPECT_EQ(data.readHeaderField(4), "four");
}

TEST_F(ReaderTest, LinesEndWithCrLfOrLoneCrAndKeepEverythingElse)
{
    // Unlike in a field read, a lone LF is part of the line, as in "x\ny"; two CRs in a row hold
    // an empty line between them.
    DataReader &data = readerOn("~OTTER\r\n~OTTER \r ~OTTER\r\rx\ny\r\nlast");
    const std::vector<std::string> expected{"~OTTER", "~OTTER ", " ~OTTER", "", "x\ny", "last"};
    for (const std::string &line : expected)
        EXPECT_EQ(data.readDataLine(), line);
    EXPECT_TRUE(data.atEnd());
}

TEST_F(ReaderTest, LinesLongerThanTheReadBufferComeWhole)
{
    const std::string longLine(700'000, 'q');
    DataReader &data = readerOn("a\r\n" + longLine + "\r\nb\r\n");
    EXPECT_EQ(data.readDataLine(), "a");
    EXPECT_EQ(data.readDataLine(), longLine);
    EXPECT_EQ(data.readDataLine(), "b");
}

// Short lines of every length up to 40, ended by CR LF or a lone CR, over several buffers'
// worth of bytes: line ends fall on every position of a buffer's end, including a CR as its
// last byte with the LF first in the next one.
TEST_F(ReaderTest, LinesAcrossBufferEndsSplitExactlyAsElsewhere)
{
    std::vector<std::string> lines;
    std::string bytes;
    for (int i = 0; bytes.size() < 600'000; ++i) {
        lines.push_back(
            std::string(static_cast<std::size_t>(i % 41), static_cast<char>('a' + i % 26)));
        // Lengths repeat after 41 lines, letters after 26 and ends after 3, so the same mix of the
        // three comes back only after 3198 lines.
        bytes += lines.back() + (i % 3 == 0 ? "\r" : "\r\n");
    }
    DataReader &data = readerOn(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(data.readDataLine(), lines[i]) << "line " << i;
    EXPECT_TRUE(data.atEnd());
    // The number is that of the line to be read next, so it is one more than the lines read.
    EXPECT_EQ(data.lineNumber(), static_cast<long>(lines.size()) + 1);
}

TEST_F(ReaderTest, LineAtTheCapIsReadAndOnePastItIsRefused)
{
    // The cap leaves out the line end: the first line is MaxLineLength bytes plus CR LF and
    // passes, while the y makes the second one too long.
    const std::string atCap(MaxLineLength, 'x');
    DataReader &data = readerOn(atCap + "\r\n" + atCap + "y\r\n");
    EXPECT_EQ(data.readDataLine().size(), MaxLineLength);
    EXPECT_THROW(data.readDataLine(), Error);
}

struct PastEndCase
{
    const char *label;
    std::string bytes;
    int fieldsBefore;
};

class PastEndTest : public ReaderTest, public ::testing::WithParamInterface<PastEndCase>
{
};

TEST_P(PastEndTest, ReadingPastTheEndNamesTheFile)
{
    DataReader &data = readerOn(GetParam().bytes);
    for (int i = 0; i < GetParam().fieldsBefore; ++i)
        data.readField();
    EXPECT_THAT([&data] { data.readField(); }, ThrowsMessage<Error>(HasSubstr("data.txt")));
}

// A quote still open at the end of the file is an error too, not a field holding "abc,def".
INSTANTIATE_TEST_SUITE_P(PastEnd, PastEndTest,
                         ::testing::Values(PastEndCase{"empty", "", 0},
                                           PastEndCase{"only_line_ends", "\r\r\r\n", 0},
                                           PastEndCase{"after_last_field", "a,b\r\n", 2},
                                           PastEndCase{"unterminated_quote", "\"abc,def", 0}),
                         RowName());

TEST_F(ReaderTest, ReadingALinePastTheEndIsAnError)
{
    DataReader &data = readerOn("only\r\n");
    data.readDataLine();
    // The end shows as soon as the last line is read, without a failed read first.
    EXPECT_TRUE(data.atEnd());
    EXPECT_THROW(data.readDataLine(), Error);
}

TEST_F(ReaderTest, MissingFileIsNamed)
{
    DataReader missing("temp.345");
    EXPECT_THAT([&missing] { missing.open(); }, ThrowsMessage<Error>(HasSubstr("temp.345")));
}

struct TopicLineCase
{
    const char *label;
    std::string line;
    bool isTopic;
    std::string name;
};

class TopicLineTest : public ::testing::TestWithParam<TopicLineCase>
{
};

TEST_P(TopicLineTest, RecognisesTopicLinesAndTheirNames)
{
    EXPECT_EQ(isTopicLine(GetParam().line), GetParam().isTopic);
    if (GetParam().isTopic) {
        EXPECT_EQ(topicName(GetParam().line), GetParam().name);
    }
}

// Only a mark in the first byte counts. What follows is the name as it stands: "OTTER " keeps its
// space and a lone mark has an empty name.
INSTANTIATE_TEST_SUITE_P(Lines, TopicLineTest,
                         ::testing::Values(TopicLineCase{"plain", "~OTTER", true, "OTTER"},
                                           TopicLineCase{"trailing_space", "~OTTER ", true,
                                                         "OTTER "},
                                           TopicLineCase{"mark_only", "~", true, ""},
                                           TopicLineCase{"space_first", " ~OTTER", false, ""},
                                           TopicLineCase{"empty", "", false, ""}),
                         RowName());

} // namespace
} // namespace faunapad

namespace faunapad {
namespace {

struct FieldCapCase
{
    const char *label;
    std::string open;
    std::string close;
};

class FieldCapTest : public ReaderTest, public ::testing::WithParamInterface<FieldCapCase>
{
};

// Fields share the line cap: one at MaxLineLength is read whole, one byte more is refused.
TEST_P(FieldCapTest, FieldAtTheCapIsReadAndOnePastItIsRefused)
{
    const std::string atCap(MaxLineLength, 'f');
    const std::string &open = GetParam().open;
    const std::string &close = GetParam().close;
    // The quotes do not count towards the cap, so the first quoted line is two bytes over
    // MaxLineLength and still read. The second field ends with the file, without a line end.
    DataReader &data = readerOn(open + atCap + close + "\r\n" + open + atCap + "g" + close);
    EXPECT_EQ(data.readField().size(), MaxLineLength);
    EXPECT_THAT([&data] { data.readField(); },
                ThrowsMessage<Error>(HasSubstr("Line 2 of \u201cdata.txt\u201d is longer than")));
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldCapTest,
                         ::testing::Values(FieldCapCase{"plain", "", ""},
                                           FieldCapCase{"quoted", "\"", "\""}),
                         RowName());

} // namespace
} // namespace faunapad
