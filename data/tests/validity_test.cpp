/*
 * Checks what is decided from a data file's valid-until field: whether the day has passed, whether
 * the field is a date with its bytes complemented, and which error a field that is no date raises.
 * A fixed today keeps the results independent of the clock.
 */
#include "data/validity.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace faunapad {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const QDate Today{2030, 6, 15};

TEST(ValidUntilDecisionTest, OnlyADayBeforeTodayHasPassed)
{
    EXPECT_TRUE(isPastValidUntil(Today.addDays(-1), Today));
    EXPECT_TRUE(isPastValidUntil(Today.addYears(-10), Today));
    EXPECT_FALSE(isPastValidUntil(Today, Today));
    EXPECT_FALSE(isPastValidUntil(Today.addDays(1), Today));
}

std::string complemented(std::string bytes)
{
    complementBytes(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    return bytes;
}

const std::string PlainStart = "\"2036-12-31\"\r\n\"Welcome\"\r\n\"\"\r\n";

TEST(ComplementedDateTest, RecognisesAPlainFileDecodedOnceMore)
{
    EXPECT_TRUE(holdsComplementedDate(complemented(PlainStart)));
    // The date may also end at a comma and stand without quotes.
    EXPECT_TRUE(holdsComplementedDate(complemented("2036-12-31,Welcome")));
    // Already plain, so complementing it leaves no date.
    EXPECT_FALSE(holdsComplementedDate("2036-12-31"));
    EXPECT_FALSE(holdsComplementedDate(complemented("soon")));
    EXPECT_FALSE(holdsComplementedDate(""));
}

TEST(ValidUntilFieldTest, ReadsTheDateOrSaysWhyNot)
{
    EXPECT_EQ(validUntilOf("2036-12-31", "faunapad.dat"), QDate(2036, 12, 31));
    EXPECT_THAT(
        [] { validUntilOf("soon", "faunapad.dat"); },
        ThrowsMessage<Error>(HasSubstr("valid-until date, but \u201csoon\u201d is not a date")));
    // The field fails to parse as it stands, but its complement starts with a date, which selects
    // the other message.
    EXPECT_THAT([] { validUntilOf(complemented(PlainStart), "faunapad.dat"); },
                ThrowsMessage<Error>(HasSubstr("\u201cfaunapad.dat\u201d is not scrambled")));
}

} // namespace
} // namespace faunapad
