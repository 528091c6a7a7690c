/*
 * Lists the pictures that do not belong to a topic, starting with two named ones and adding those
 * found in the help table.
 */
#include "help/fixedpictures.h"

#include "help/helptable.h"
#include "scramble/workingfiles.h"

#include <filesystem>

namespace faunapad {

namespace {

FixedPicture fixedPicture(std::string_view file, std::string role)
{
    return {std::string(file), std::filesystem::path(file).stem().string(), std::move(role)};
}

// "search button's help picture", "picture arrows' help picture".
std::string helpPictureRole(std::string_view subject)
{
    // Only the last letter decides, and the check for an empty subject keeps back() valid.
    const bool plural = !subject.empty() && subject.back() == 's';
    return std::string(subject) + (plural ? "'" : "'s") + " help picture";
}

} // namespace

std::vector<FixedPicture> fixedPictures()
{
    std::vector<FixedPicture> pictures{fixedPicture(StartPicture, "start-up picture"),
                                       fixedPicture(ChartPicture, "battle chart picture")};
    for (const HelpEntry &entry : helpEntries()) {
        // Entries without a picture, such as the display screen's, would otherwise add an empty
        // file name to the list.
        if (!entry.picture.empty())
            pictures.push_back(fixedPicture(entry.picture, helpPictureRole(entry.subject)));
    }
    return pictures;
}

} // namespace faunapad
