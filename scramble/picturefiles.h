#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace faunapad {

// A topic's first picture is the one its picture line names ("otter.img"). Its further
// pictures lie beside it, numbered from 2 on ("otter.2.img", "otter.3.img", ...); the first
// missing number ends the set.
inline constexpr int FirstPictureNumber = 1;
inline constexpr int MaxPictureNumber = 99;

// The stem of picture `number` of the topic whose picture line is `stem`: `stem` itself for
// picture 1, "otter.2" for picture 2 of "otter".
std::string numberedPictureStem(std::string_view stem, int number);

// The scrambled file of picture `number` of `stem`: "otter.img", "otter.2.img", ...
std::string numberedPictureFile(std::string_view stem, int number);

// A stem read as a further picture of another one: "otter.2" is picture 2 of "otter". Only
// numbers from 2 on, written without leading zeros, count, since no other name is looked for;
// numbers above MaxPictureNumber are returned as they stand, for the caller to refuse.
struct NumberedStem
{
    std::string_view stem;
    int number;
};
std::optional<NumberedStem> splitNumberedStem(std::string_view stem);

// How many pictures a topic has: picture 1, then each number from 2 on for which
// `isPresent(number)` holds, up to the first missing one or MaxPictureNumber.
template <typename IsPresent> int countPictures(IsPresent isPresent)
{
    int count = FirstPictureNumber;
    while (count < MaxPictureNumber && isPresent(count + 1))
        ++count;
    return count;
}

// A picture may come drawn again for screens with more pixels: "otter@2x.img" is picture
// "otter" at twice its width and height, "otter.2@4x.img" picture 2 at four times. The picture
// named without a scale is the one the device's rules are about; its variants are optional.
inline constexpr std::array<int, 2> PictureVariantScales{2, 4};

// The stem of `stem` drawn at `scale`: "otter@2x" for scale 2, `stem` itself for scale 1.
std::string pictureVariantStem(std::string_view stem, int scale);

// A stem read as a variant of another one: "otter.2@4x" is "otter.2" at scale 4. Any scale
// from 2 on written without leading zeros counts, for the caller to refuse those the device
// never looks for.
struct VariantStem
{
    std::string_view stem;
    int scale;
};
std::optional<VariantStem> splitVariantStem(std::string_view stem);

// The scale the device reads the picture `stem` at: that of a variant at one of
// PictureVariantScales, else 1, for a picture and for a file the device never reads as a
// variant.
int pictureScaleOf(std::string_view stem);

// True when the current folder has an entry `fileName`, a plain file name. An entry counts
// even when it cannot be read (a folder, a dangling link), so that trying to show it tells the
// user what is wrong instead of hiding the pictures after it.
bool isInFolder(const std::string &fileName);

} // namespace faunapad
