/*
 * Builds and takes apart picture names of the form stem, then ".number", then "@scale" and "x".
 * The build and split functions mirror each other, and both splitters accept only numbers the
 * builders would write, so a name has one reading. To read a full stem, take off the variant first
 * and the number second. Apart from isInFolder, the code works on text alone.
 */
#include "scramble/picturefiles.h"

#include "scramble/filename.h"
#include "scramble/workingfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace faunapad {

namespace {

// Enough digits for MaxPictureNumber and any number a person would write, few enough that
// the value fits an int.
constexpr std::size_t MaxNumberDigits = 9;

std::optional<int> positiveNumber(std::string_view digits)
{
    // Refusing a leading zero also refuses 0 itself. Nine digits reach at most 999999999, so the
    // sum below cannot overflow a 32-bit int.
    if (digits.empty() || digits.size() > MaxNumberDigits || digits.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace

std::string numberedPictureStem(std::string_view stem, int number)
{
    std::string name(stem);
    if (number != FirstPictureNumber)
        name += '.' + std::to_string(number);
    return name;
}

std::string numberedPictureFile(std::string_view stem, int number)
{
    return numberedPictureStem(stem, number) + PictureFileEnding;
}

// The returned stem is a view into the argument's characters, so they must outlive the result.
// "otter.2@4x" gives nothing here, as "2@4x" is not a number.
std::optional<NumberedStem> splitNumberedStem(std::string_view stem)
{
    const std::size_t dot = stem.rfind('.');
    // A dot at the very start would leave an empty stem. For "otter." the digits are empty, which
    // positiveNumber refuses.
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    const std::optional<int> number = positiveNumber(stem.substr(dot + 1));
    if (!number || *number <= FirstPictureNumber)
        return std::nullopt;
    return NumberedStem{stem.substr(0, dot), *number};
}

std::string pictureVariantStem(std::string_view stem, int scale)
{
    std::string name(stem);
    if (scale != 1)
        name += '@' + std::to_string(scale) + 'x';
    return name;
}

std::optional<VariantStem> splitVariantStem(std::string_view stem)
{
    const std::size_t at = stem.rfind('@');
    if (at == std::string_view::npos || at == 0 || stem.back() != 'x')
        return std::nullopt;
    // The final "x" lies after the "@", so the length cannot wrap below zero: "otter@2x" has 8
    // characters with "@" at 5, leaving 8 - 5 - 2 = 1 digit.
    const std::optional<int> scale = positiveNumber(stem.substr(at + 1, stem.size() - at - 2));
    if (!scale || *scale < 2)
        return std::nullopt;
    return VariantStem{stem.substr(0, at), *scale};
}

int pictureScaleOf(std::string_view stem)
{
    const std::optional<VariantStem> variant = splitVariantStem(stem);
    // "otter@3x" splits well, but 3 is not a listed scale, so it counts as an ordinary picture at
    // scale 1.
    if (!variant || std::find(PictureVariantScales.begin(), PictureVariantScales.end(),
                              variant->scale) == PictureVariantScales.end())
        return 1;
    return variant->scale;
}

bool isInFolder(const std::string &fileName)
{
    if (!isPlainFileName(fileName))
        return false;
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling one counts. A failed lookup gives
    // false instead of throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(fileName, error));
}

} // namespace faunapad
