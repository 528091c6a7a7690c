#pragma once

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

// True when the current folder has an entry `fileName`, a plain file name. An entry counts
// even when it cannot be read (a folder, a dangling link), so that trying to show it tells the
// user what is wrong instead of hiding the pictures after it.
bool isInFolder(const std::string &fileName);

} // namespace faunapad
