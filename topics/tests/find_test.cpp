// The find's pass on its own: a result past its limit is refused as the topic list is, a
// record cut short by the next topic line ends there without hiding that topic, and the quick
// look for a word's rarest letter through the reader's buffer passes over no topic that matches:
// not one whose word stands across the buffer's edge, nor one whose letters fold from several
// bytes, and it lets no line other than the name and the description count. However the pass is
// cut into batches and shared out to threads, it finds, marks and reports what one thread
// reading the records in turn does.
#include "data/datareader.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/find.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void writeWorkingData(std::vector<Topic> topics, std::string extraBody = {})
{
    DataFile data;
    data.topics = std::move(topics);
    data.extraBody = std::move(extraBody);
    writeFile(WorkingDataFile, data.bytes());
}

TEST(FindPassTest, AResultLongerThanItsLimitIsRefused)
{
    TestFolder folder;
    writeWorkingData({{"ANT", "ant", "Hums."}, {"BEE", "bee", "Hums too."}});
    const FindQuery hums(QStringLiteral("hums"));
    const QString all = QStringLiteral("ANT \u2014 Hums.\nBEE \u2014 Hums too.");
    const FoundTopics found = findTopics(hums, static_cast<std::size_t>(all.size()));
    EXPECT_EQ(found.shown.text.toString(), all);
    EXPECT_EQ(found.count, 2);
    EXPECT_THAT([&] { findTopics(hums, static_cast<std::size_t>(all.size()) - 1); },
                ThrowsMessage<Error>(HasSubstr("The topic list is too long to show")));
}

TEST(FindPassTest, ARecordCutShortEndsAtTheNextTopicLine)
{
    TestFolder folder;
    writeWorkingData({}, "~ANT\r\nant\r\n~BEE\r\n~CAT\r\ncat\r\nHums.\r\n");
    const FoundTopics found = findTopics(FindQuery(QStringLiteral("bee cat hums ant")));
    EXPECT_EQ(found.count, 0);
    const auto shownFor = [](const char *words) {
        return findTopics(FindQuery(QString::fromLatin1(words))).shown.text.toString();
    };
    EXPECT_EQ(shownFor("a"), QStringLiteral("ANT"));
    EXPECT_EQ(shownFor("b"), QStringLiteral("BEE"));
    EXPECT_EQ(shownFor("hums"), QStringLiteral("CAT \u2014 Hums."));
}

struct PassCase
{
    const char *label;
    const char *words;
    QString text;
};

class FindPassCaseTest : public ::testing::TestWithParam<PassCase>
{
};

// Only the name and the description are looked in: not the picture line, not a line after
// the description, not the next record.
TEST_P(FindPassCaseTest, FindsTheWordsInNamesAndDescriptionsOnly)
{
    TestFolder folder;
    writeWorkingData(
        {{"ALPHA", "hums", "Quiet by day."},
         {"BRAVO", "p", "Sits in CAF\xc9S."},
         {"CHARLIE", "p", "Sits in cafes."},
         {"D\xc9LTA", "p", "Loves caf\xe8s,\nand hums."},
         {"ECHO", "p", "Quiet."},
         {"GOLF", "p",
          "A \x9e"
          "ebu grazes."},
         {"\x8e"
          "EBU",
          "p", "Grazes."},
         {"HOTEL", "p",
          "Tabs\there,\x01"
          "and\nthere\x1f, and more."},
         {"INDIA", "p", "Hi\tyo."}},
        "roars\r\n~FOXTROT\r\np\r\nSits.\r\na~b\r\n\n~NOTATOPIC\r\n~GOLFER\r\np\r\nSwings.\r\n");
    EXPECT_EQ(findTopics(FindQuery(QString::fromUtf8(GetParam().words))).shown.text.toString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, FindPassCaseTest,
    ::testing::Values(
        PassCase{"one_letter_from_several_bytes", "caf\u00e9s",
                 QStringLiteral("BRAVO \u2014 Sits in CAF\u00c9S.\nCHARLIE \u2014 Sits in "
                                "cafes.\nD\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"a_rare_letter_from_several_bytes", "zebu",
                 QStringLiteral("GOLF \u2014 A \u017eebu grazes.\n\u017dEBU \u2014 Grazes.")},
        PassCase{"control_characters_shown_as_spaces", "hotel",
                 QStringLiteral("HOTEL \u2014 Tabs here, and there , and more.")},
        PassCase{"a_control_character_in_a_short_description", "india",
                 QStringLiteral("INDIA \u2014 Hi yo.")},
        PassCase{"an_accented_capital_in_a_name", "delta",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"not_in_the_picture_line", "hums",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"not_in_a_line_after_the_description", "roars", QString()},
        PassCase{"across_a_line_feed", "caf\u00e9s and",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"name_and_description_of_one_topic", "echo quiet",
                 QStringLiteral("ECHO \u2014 Quiet.")},
        PassCase{"not_from_two_topics", "alpha sits", QString()},
        PassCase{"after_lines_past_a_description", "foxtrot",
                 QStringLiteral("FOXTROT \u2014 Sits.")},
        PassCase{"not_a_mark_after_a_line_feed", "notatopic", QString()},
        PassCase{"the_last_topic", "golfer", QStringLiteral("GOLFER \u2014 Swings.")}),
    RowName());

// A topic whose word stands across the edge between two of the reader's buffers, at every
// place around it, in the description and in the name: the pass finds it and only it.
TEST(FindPassTest, FindsAWordAcrossTheEdgeOfTheReadersBuffer)
{
    TestFolder folder;
    const std::size_t edge = FileChunk::size();
    for (const bool inName : {false, true}) {
        for (int shift = -8; shift <= 8; ++shift) {
            SCOPED_TRACE((inName ? "name, shift " : "description, shift ") + std::to_string(shift));
            const Topic target =
                inName ? Topic{"ZEBU", "p", "Grazes."} : Topic{"TARGET", "p", "A zebu grazes."};
            std::vector<Topic> topics{{"FIRST", "p", "Quiet moss."},
                                      {"PAD", "p", ""},
                                      target,
                                      {"LAST", "p", "Quiet moss."}};
            DataFile data;
            data.topics = topics;
            const std::string word = inName ? "ZEBU" : "zebu";
            const std::size_t place = static_cast<std::size_t>(static_cast<long>(edge) + shift);
            topics[1].description.assign(place - data.bytes().find(word), 'm');
            data.topics = topics;
            ASSERT_EQ(data.bytes().find(word), place);
            writeFile(WorkingDataFile, data.bytes());
            const FoundTopics found = findTopics(FindQuery(QStringLiteral("zebu")));
            EXPECT_EQ(found.count, 1);
            EXPECT_EQ(found.shown.text.toString(),
                      QString::fromLatin1(target.name.c_str()) + QStringLiteral(" \u2014 ") +
                          QString::fromLatin1(target.description.c_str()));
        }
    }
}

// A body of some thousands of topic records of every shape the reader meets: lines ended by
// CR LF or a lone CR, lone line feeds and tabs in descriptions, empty and long descriptions,
// lines after the description, records cut short by the next topic line, and marks that start
// no topic line. Every name holds "koala"; "firstling" and "lastling" stand only in the first
// and the last topic.
std::string generatedBody(int topics)
{
    static const char *const words[] = {"hums",      "striped", "caf\xe9", "ice", "moss",
                                        "quiet",     "grazes",  "and",     "the", "swims",
                                        "\xc9t\xe9", "dunes",   "stripe",  "a~b", "Hums,"};
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    std::string body;
    for (int i = 0; i < topics; ++i) {
        const char *const end = next(3) == 0 ? "\r" : "\r\n";
        std::string name = "KOALA ";
        for (int n = i; n > 0; n /= 26)
            name += static_cast<char>('A' + n % 26);
        if (i == 0)
            name += " FIRSTLING";
        if (i == topics - 1)
            name += " LASTLING";
        body += "~" + name + end;
        const std::uint32_t shape = next(20);
        if (shape == 0)
            continue; // cut short after its name
        body += std::string(shape == 1 ? "hums" : "p") + end;
        if (shape == 2)
            continue; // cut short after its picture line
        std::string description;
        const std::uint32_t length = shape == 3 ? 0 : next(60);
        for (std::uint32_t w = 0; w < length; ++w) {
            description += words[next(sizeof words / sizeof *words)];
            description += next(9) == 0 ? "\n" : (next(9) == 0 ? "\t" : " ");
        }
        body += description + end;
        if (shape == 4)
            body += std::string("extraword roars") + end + "x~y" + end;
        if (shape == 5)
            body += std::string("\n~NOTATOPIC") + end;
    }
    return body;
}

FindPassShape shapeOf(int threads, std::size_t batchBytes, std::size_t viewBytes)
{
    FindPassShape shape;
    shape.threads = threads;
    shape.batchBytes = batchBytes;
    shape.viewBytes = viewBytes;
    return shape;
}

// One batch, taken in the reader's whole buffers, on the calling thread.
FindPassShape oneThread()
{
    return shapeOf(0, std::size_t{1} << 40, MaxLineLength);
}

// The file cut into ranges of one read of `pieceBytes` each, however small it is, which the
// threads and the calling thread take in turn.
FindPassShape inRanges(int threads, std::size_t pieceBytes, std::size_t batchBytes,
                       std::size_t viewBytes)
{
    FindPassShape shape = shapeOf(threads, batchBytes, viewBytes);
    shape.pieceBytes = pieceBytes;
    shape.rangePieces = 1;
    shape.stripePieces = 1;
    return shape;
}

// The same with ranges of `stripePieces` reads each.
FindPassShape inStripes(int threads, std::size_t pieceBytes, std::uint64_t stripePieces,
                        std::size_t batchBytes, std::size_t viewBytes)
{
    FindPassShape shape = inRanges(threads, pieceBytes, batchBytes, viewBytes);
    shape.stripePieces = stripePieces;
    return shape;
}

// Tiny batches in tiny views, so that records, lines and hits straddle every edge, on threads;
// and the file read in ranges whose edges fall anywhere in a record.
const FindPassShape SharedShapes[] = {shapeOf(3, 1, 7),
                                      shapeOf(2, 200, 64),
                                      shapeOf(4, 5000, 1000),
                                      shapeOf(0, 1, 5),
                                      shapeOf(5, 1, MaxLineLength),
                                      inRanges(3, 13, 1, 7),
                                      inRanges(1, 4096, 200, 64),
                                      inRanges(5, 997, 1 << 20, MaxLineLength),
                                      inStripes(2, 61, 7, 1, 7)};

std::string describe(const FindPassShape &shape)
{
    return "threads " + std::to_string(shape.threads) + ", batches of " +
           std::to_string(shape.batchBytes) + ", views of " + std::to_string(shape.viewBytes) +
           (shape.rangePieces == 1 ? ", ranges of " + std::to_string(shape.stripePieces) +
                                         " reads of " + std::to_string(shape.pieceBytes)
                                   : std::string());
}

FoundTopics findWith(const FindQuery &query, const FindPassShape &shape,
                     std::size_t maxLength = MaxTopicListLength)
{
    DataReader data = openWorkingBody();
    return findTopics(data, query, maxLength, shape);
}

void expectSameFound(const FoundTopics &found, const FoundTopics &expected)
{
    EXPECT_EQ(found.count, expected.count);
    ASSERT_EQ(found.shown.text, expected.shown.text);
    for (int at = 0; at < expected.shown.text.size(); ++at) {
        ASSERT_EQ(found.shown.names.isMarked(at), expected.shown.names.isMarked(at)) << at;
        ASSERT_EQ(found.shown.hits.isMarked(at), expected.shown.hits.isMarked(at)) << at;
    }
    EXPECT_EQ(found.shown.hits.empty(), expected.shown.hits.empty());
}

// Each paragraph's name is marked, from the line's start up to the dash after it; each hit is
// a query word, or the start of one where the snippet ends.
void expectMarksInPlace(const FoundTopics &found, const FindQuery &query)
{
    const QString text = found.shown.text.toString();
    for (qsizetype line = 0; line < text.size(); line = text.indexOf(u'\n', line) + 1) {
        const qsizetype end =
            text.indexOf(u'\n', line) < 0 ? text.size() : text.indexOf(u'\n', line);
        const qsizetype dash = text.indexOf(QStringLiteral(" \u2014 "), line);
        const qsizetype nameEnd = dash >= 0 && dash < end ? dash : end;
        const std::optional<CharacterRange> name = found.shown.names.runAt(static_cast<int>(line));
        ASSERT_TRUE(name.has_value()) << line;
        EXPECT_EQ(*name, (CharacterRange{static_cast<int>(line), static_cast<int>(nameEnd)}));
        if (end == text.size())
            break;
    }
    for (int at = 0; at < text.size(); ++at) {
        const std::optional<CharacterRange> hit = found.shown.hits.runAt(at);
        if (!hit)
            continue;
        const FoldedText folded = foldTypedText(text.mid(hit->start, hit->length()));
        bool aWord = false;
        for (std::size_t word = 0; word < query.wordCount(); ++word)
            aWord = aWord || query.word(word).compare(0, folded.size(), folded) == 0;
        EXPECT_TRUE(aWord) << text.mid(hit->start, hit->length()).toStdString();
        at = hit->end;
    }
}

struct SharedCase
{
    const char *label;
    const char *words;
    int count; // -1: some, not every
};

class SharedPassTest : public ::testing::TestWithParam<SharedCase>
{
};

constexpr int GeneratedTopics = 3000;

// However the pass is cut into batches and shared out, it finds what one thread finds.
TEST_P(SharedPassTest, FindsWhatOneThreadFinds)
{
    TestFolder folder;
    writeWorkingData({}, generatedBody(GeneratedTopics));
    const FindQuery query(QString::fromUtf8(GetParam().words));
    const FoundTopics expected = findWith(query, oneThread());
    if (GetParam().count >= 0)
        ASSERT_EQ(expected.count, GetParam().count);
    else
        ASSERT_GT(expected.count, 1);
    expectMarksInPlace(expected, query);
    for (const FindPassShape &shape : SharedShapes) {
        SCOPED_TRACE(describe(shape));
        expectSameFound(findWith(query, shape), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SharedPassTest,
    ::testing::Values(SharedCase{"every_topic", "koala", GeneratedTopics},
                      SharedCase{"no_topic", "zebra", 0},
                      SharedCase{"the_first_topic", "firstling", 1},
                      SharedCase{"the_last_topic", "lastling", 1},
                      SharedCase{"not_in_lines_past_the_description", "extraword", 0},
                      SharedCase{"some_topics", "hums", -1},
                      SharedCase{"two_words_and_an_accent", "stripe \u00e9t\u00e9", -1},
                      SharedCase{"a_word_and_a_name", "koala caf\u00e9", -1}),
    RowName());

// A heading put in front moves every mark on by its length, whatever the words the marks then
// fall in: short and long headings, one longer than the room kept in front of the text, and one
// the data file's code page cannot hold, however the pass is shared out.
TEST(SharedPassTest, PutsTheHeadingInFrontOfTheMarksWhereverTheyFall)
{
    TestFolder folder;
    writeWorkingData({}, generatedBody(GeneratedTopics));
    const FindQuery query(QStringLiteral("koala"));
    const FoundTopics alone = findWith(query, oneThread());
    for (const QString &heading :
         {QStringLiteral("\n"), QString(62, u'h') + u'\n', QString(63, u'h') + u'\n',
          QString(64, u'h') + u'\n', QString(200, u'h') + u'\n', QString(300, u'h') + u'\n',
          QStringLiteral("3 topics \u2192 koala\n")}) {
        FoundTopics expected = alone;
        expected.shown.text.prepend(heading);
        expected.shown.names.moveOn(static_cast<int>(heading.size()));
        expected.shown.hits.moveOn(static_cast<int>(heading.size()));
        for (const FindPassShape &shape : SharedShapes) {
            SCOPED_TRACE(std::to_string(heading.size()) + " characters of heading, " +
                         describe(shape));
            DataReader data = openWorkingBody();
            expectSameFound(
                findTopics(data, query, MaxTopicListLength, shape, [&](int) { return heading; }),
                expected);
        }
    }
}

// The limit is the whole text's, however the pass is shared out: reached in the middle of the
// pass, the find stops with the list's message.
TEST(SharedPassTest, StopsWhereTheResultPassesItsLimit)
{
    TestFolder folder;
    writeWorkingData({}, generatedBody(GeneratedTopics));
    const FindQuery query(QStringLiteral("koala"));
    const auto size = static_cast<std::size_t>(findWith(query, oneThread()).shown.text.size());
    for (const FindPassShape &shape : SharedShapes) {
        SCOPED_TRACE(describe(shape));
        EXPECT_EQ(static_cast<std::size_t>(findWith(query, shape, size).shown.text.size()), size);
        for (const std::size_t limit : {size - 1, size / 2, std::size_t{10}}) {
            EXPECT_THAT([&] { findWith(query, shape, limit); },
                        ThrowsMessage<Error>(HasSubstr("The topic list is too long to show")));
        }
    }
}

// What a reading of every line in turn says of the first line longer than MaxLineLength.
std::string lineByLineError()
{
    DataReader data = openWorkingBody();
    try {
        while (!data.atEnd())
            data.readDataLine();
    } catch (const Error &error) {
        return error.what();
    }
    return {};
}

// A description longer than the reader takes, in a late topic, is reported as a pass reading
// every line in turn reports it, whatever the batches; unless the result has passed its limit
// before it. A line as long after the description is not read, and no error.
TEST(SharedPassTest, ReportsALineTooLongInALateBatchAsTheReaderDoes)
{
    TestFolder folder;
    const std::string longLine(MaxLineLength + 10, 'm');
    std::string body = generatedBody(GeneratedTopics);
    const std::size_t late = body.rfind("~KOALA", body.size() - 2000);
    body.insert(late, "~KOALA LONG\r\np\r\nhums " + longLine + "\r\n");
    writeWorkingData({}, body);
    const std::string expected = lineByLineError();
    ASSERT_THAT(expected, HasSubstr("is longer than"));
    const FindQuery query(QStringLiteral("koala"));
    const FindPassShape shapes[] = {oneThread(), shapeOf(3, 1, 7), shapeOf(4, 5000, 1000),
                                    inRanges(3, 4096, 1, 1000), inRanges(5, 65536, 5000, 7)};
    for (const FindPassShape &shape : shapes) {
        SCOPED_TRACE(describe(shape));
        EXPECT_THAT([&] { findWith(query, shape); }, ThrowsMessage<Error>(expected));
        EXPECT_THAT([&] { findWith(query, shape, 1000); },
                    ThrowsMessage<Error>(HasSubstr("The topic list is too long to show")));
    }

    body = generatedBody(GeneratedTopics);
    body.insert(late, "~KOALA LONG\r\np\r\nhums\r\n" + longLine + "\r\n");
    writeWorkingData({}, body);
    for (const FindPassShape &shape : shapes)
        EXPECT_EQ(findWith(query, shape).count, GeneratedTopics + 1);
}

// A description too long in the first range of the file, and a result that passes its limit
// only with the records after it, which other threads may have found first: the error is
// reported, since one pass reading the file in turn stops there.
TEST(SharedPassTest, ReportsAnEarlyLineTooLongBeforeALimitPassedLater)
{
    TestFolder folder;
    const std::string longLine(MaxLineLength + 10, 'm');
    std::string body = generatedBody(GeneratedTopics);
    const std::size_t early = body.find("~KOALA", 5000);
    body.insert(early, "~KOALA LONG\r\np\r\nhums " + longLine + "\r\n");
    writeWorkingData({}, body);
    const std::string expected = lineByLineError();
    ASSERT_THAT(expected, HasSubstr("is longer than"));
    const FindQuery query(QStringLiteral("koala"));
    for (const FindPassShape &shape :
         {oneThread(), inRanges(3, 4096, 1, 1000), inRanges(5, 65536, 5000, MaxLineLength)}) {
        SCOPED_TRACE(describe(shape));
        for (const std::size_t limit : {MaxTopicListLength, std::size_t{20000}})
            EXPECT_THAT([&] { findWith(query, shape, limit); }, ThrowsMessage<Error>(expected));
        EXPECT_THAT([&] { findWith(query, shape, 1000); },
                    ThrowsMessage<Error>(HasSubstr("The topic list is too long to show")));
    }
}

// Short records of every shape, with a line in front of the first whose length moves them
// along the edges of the ranges, so that an edge falls at every byte of them: at a mark, between
// a CR and its LF, in a name, a picture line and a description, in the lines after one, and
// after a record cut short by the next topic line.
TEST(SharedPassTest, FindsAcrossTheEdgesOfRangesWhereverTheyFall)
{
    TestFolder folder;
    std::string records;
    for (const char *name : {"AB", "CD", "EF", "GH"}) {
        const std::string n(name);
        records += "~" + n + "\r\np\r\nhums ab\r\n~CUT" + n + "\r\n~" + n + "X\r\nhums\r\n~" + n +
                   "Y\r\np\r\n\r\nextra ab\r\n~" + n + "Z\rp\rab hums\r~" + n +
                   "W\r\np\r\nab\n~NOT\r\n~" + n + "V\r\np\r\nab~cd caf\xe9\r\nx~y\r\n";
    }
    const char *const queries[] = {"ab", "cut", "not"};
    // Reads of 64 bytes or fewer: as many leads as that move an edge over every byte.
    for (std::size_t lead = 0; lead < 64; ++lead) {
        writeWorkingData({}, std::string(lead, 'x') + "\r\n" + records);
        for (const char *words : queries) {
            const FindQuery query(QString::fromUtf8(words));
            const FoundTopics expected = findWith(query, oneThread());
            for (const FindPassShape &shape :
                 {inRanges(1, 64, 1, 7), inRanges(3, 64, 1 << 20, MaxLineLength),
                  inRanges(2, 29, 1, MaxLineLength)}) {
                SCOPED_TRACE(std::string(words) + ", " + std::to_string(lead) +
                             " bytes in front, " + describe(shape));
                expectSameFound(findWith(query, shape), expected);
            }
        }
    }
}

} // namespace
} // namespace faunapad::test
