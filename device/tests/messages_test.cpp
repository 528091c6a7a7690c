// How the device puts a failure and a picture's position into words.

#include "device/messages.h"
#include "scramble/error.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

struct FailureCase
{
    const char *label;
    // Has to throw something derived from `std::exception`; the test catches nothing else.
    std::function<void()> fail;
    QString message;
};

class FailureMessageTest : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(FailureMessageTest, SaysWhatWentWrongInWords)
{
    try {
        GetParam().fail();
        // Reached only when `fail` returns normally; without it such a row would pass unchecked.
        FAIL() << "nothing was thrown";
    } catch (const std::exception &failure) {
        // Caught by reference, the exception keeps its real type, which lets the message depend on
        // it.
        EXPECT_EQ(messages::failureMessage(failure), GetParam().message);
    }
}

// `std::bad_array_new_length` derives from `std::bad_alloc`, so both give the same words. The text
// of an `Error` is shown unchanged, while another exception's text follows a short introduction.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureMessageTest,
    ::testing::Values(
        FailureCase{"our_own_error", [] { throw Error("The picture \"x.img\" is damaged."); },
                    QStringLiteral("The picture \"x.img\" is damaged.")},
        FailureCase{"out_of_memory", [] { throw std::bad_alloc(); },
                    QStringLiteral("There is not enough memory to finish this.")},
        FailureCase{"array_too_long", [] { throw std::bad_array_new_length(); },
                    QStringLiteral("There is not enough memory to finish this.")},
        FailureCase{"unexpected", [] { throw std::logic_error("a broken promise"); },
                    QStringLiteral("Something went wrong: a broken promise")}),
    RowName());

TEST(PicturePositionTest, SaysWhereTheDisplayIsAmongSeveralPictures)
{
    EXPECT_EQ(messages::picturePosition(2, 3), QStringLiteral("Picture 2 of 3"));
    EXPECT_EQ(messages::picturePosition(1, 2), QStringLiteral("Picture 1 of 2"));
    // A position is worth telling only among several pictures, so one picture or none gives an
    // empty text.
    EXPECT_EQ(messages::picturePosition(1, 1), QString());
    EXPECT_EQ(messages::picturePosition(0, 0), QString());
}

} // namespace
} // namespace faunapad::test
