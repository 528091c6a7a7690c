#include "help/fixedpictures.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

namespace faunapad {

// Failures show the picture as its three parts.
void PrintTo(const FixedPicture &picture, std::ostream *out)
{
    *out << picture.file << " (" << picture.stem << ", " << picture.role << ")";
}

bool operator==(const FixedPicture &a, const FixedPicture &b)
{
    return std::tie(a.file, a.stem, a.role) == std::tie(b.file, b.stem, b.role);
}

namespace {

// The pictures a content set needs besides its topics': the two the window opens itself, then
// the help table's in its order, each said the way a message names it.
TEST(FixedPicturesTest, AreTheStartAndChartPicturesThenTheHelpPictures)
{
    const std::vector<FixedPicture> expected{
        {"start.img", "start", "start-up picture"},
        {"chart.img", "chart", "battle chart picture"},
        {"search.img", "search", "search button's help picture"},
        {"power.img", "power", "power button's help picture"},
        {"access.img", "access", "busy light's help picture"},
        {"ar_pic.img", "ar_pic", "picture arrows' help picture"},
        {"ar_txt.img", "ar_txt", "topic arrows' help picture"}};
    EXPECT_THAT(fixedPictures(), ::testing::ElementsAreArray(expected));
}

} // namespace
} // namespace faunapad
