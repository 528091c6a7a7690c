/*
 * Checks the conversions between the data file's Windows-1252 bytes and Unicode, in both
 * directions, and the reading of a typed date. Known characters pin down fromDataText, which then
 * serves as the yardstick for bytes in other places and for text built from pieces. Text that
 * cannot be encoded or read as a date must give an empty optional.
 */
#include "data/datatext.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

TEST(DataTextTest, DecodesWindows1252)
{
    EXPECT_EQ(fromDataText("caf\xe9 \x80 \x93x\x94"),
              QStringLiteral("caf\u00e9 \u20ac \u201cx\u201d"));
}

// Each byte of the code page, alone and among others at every place of a word, decodes alike.
TEST(DataTextTest, DecodesEveryByteAtEveryPlace)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The decoder's own answer for the single byte, so the loop below shows that place makes
        // no difference. Seventeen bytes are two words of eight and one left over.
        const QChar alone = fromDataText(std::string(1, static_cast<char>(byte))).front();
        for (std::size_t at = 0; at < 17; ++at) {
            std::string text(17, 'a');
            text[at] = static_cast<char>(byte);
            QString expected(17, QLatin1Char('a'));
            expected[static_cast<qsizetype>(at)] = alone;
            ASSERT_EQ(fromDataText(text), expected) << byte << " at " << at;
        }
    }
}

TEST(DataTextTest, UndefinedBytesKeepTheirValue)
{
    // Windows-1252 gives these five bytes no character; each becomes the code point of the same
    // number, 0x81 giving U+0081.
    for (const unsigned char byte : {0x81, 0x8d, 0x8f, 0x90, 0x9d}) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(fromDataText(text), QString(QChar(byte))) << int(byte);
    }
}

// Thousands of pieces, every byte among them: the text built is the whole decoded at once.
TEST(DataTextTest, BuildsALongTextFromPieces)
{
    std::string whole;
    DataTextBuilder builder;
    for (int i = 0; i < 5000; ++i) {
        // Every seventh piece is empty and must change nothing. As 7 and 256 share no factor, each
        // byte comes in each length within 1792 pieces.
        const std::string piece(static_cast<std::size_t>(i % 7), static_cast<char>(i % 256));
        builder.append(piece);
        whole += piece;
        ASSERT_EQ(builder.size(), static_cast<qsizetype>(whole.size()));
    }
    EXPECT_EQ(builder.take().toString(), fromDataText(whole));
    // Taking the text empties the builder, so a second take gives an empty text, not the old one
    // again.
    EXPECT_EQ(builder.size(), 0);
    EXPECT_TRUE(builder.take().isEmpty());
}

TEST(DataTextTest, EncodesTypedTextForComparison)
{
    EXPECT_EQ(toDataText(QStringLiteral("OTTER 2\u00e9")),
              std::optional<std::string>("OTTER 2\xe9"));
    EXPECT_EQ(toDataText(QStringLiteral("\u4e00")), std::nullopt);
}

// Picture lines become file names in UTF-8; ASCII names, as every shipped one, stay as they are.
TEST(DataTextTest, PictureLinesBecomeUtf8FileNames)
{
    // One byte can become two or three: 0xE9 is U+00E9 and so C3 A9, 0x80 is U+20AC and so E2 82
    // AC.
    const std::pair<std::string, std::string> cases[] = {
        {"otter.2", "otter.2"}, {"caf\xe9", "caf\xc3\xa9"}, {"\x80uro", "\xe2\x82\xacuro"},
        {"\x81", "\xc2\x81"},   {"a/b\x01", "a/b\x01"}, // refused later as a file name, unchanged
                                                        // here
    };
    for (const auto &[line, fileName] : cases)
        EXPECT_EQ(toFileSystemName(line), fileName) << line;
}

struct DateCase
{
    const char *label;
    QLocale locale;
    QString text;
    // An invalid date marks a text that must be refused.
    QDate date;
};

class ValidUntilTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(ValidUntilTest, ReadsIsoAndLocaleForms)
{
    const std::optional<QDate> parsed = parseValidUntil(GetParam().text, GetParam().locale);
    if (GetParam().date.isValid()) {
        ASSERT_TRUE(parsed) << GetParam().label;
        EXPECT_EQ(*parsed, GetParam().date);
    } else {
        EXPECT_FALSE(parsed) << GetParam().label;
    }
}

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

// The ISO form is read in either locale. "2031-02-30" has the right shape but no such day, and is
// refused rather than carried over into March.
INSTANTIATE_TEST_SUITE_P(
    Dates, ValidUntilTest,
    ::testing::Values(DateCase{"iso_us", UnitedStates, "2031-12-31", {2031, 12, 31}},
                      DateCase{"iso_de", Germany, "2031-12-31", {2031, 12, 31}},
                      DateCase{"us_short", UnitedStates, "12/31/2031", {2031, 12, 31}},
                      DateCase{
                          "us_long", UnitedStates, "Wednesday, December 31, 2031", {2031, 12, 31}},
                      DateCase{"de_short", Germany, "31.12.2031", {2031, 12, 31}},
                      DateCase{"spaces_around", UnitedStates, " 2031-12-31 ", {2031, 12, 31}},
                      DateCase{"not_a_date", UnitedStates, "soon", QDate()},
                      DateCase{"empty", UnitedStates, "", QDate()},
                      DateCase{"impossible_day", UnitedStates, "2031-02-30", QDate()}),
    RowName());

} // namespace
} // namespace faunapad
