/*
 * Groups a folder's picture files by stem for both folder forms, and offers small helpers for
 * testing whether a stem is in use and for naming files in messages. The two listing functions
 * share one template and differ only in the filter they hand it.
 */
#include "tools/pack/contentfolder.h"

#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tools/pack/messages.h"

#include <algorithm>
#include <system_error>

namespace faunapad::pack {

namespace fs = std::filesystem;

bool isUsedPicture(const std::string &stem, const std::set<std::string> &used)
{
    return used.count(stem) > 0;
}

namespace {

// The regular files of `folder` that `wanted` accepts, grouped by stem, each group in name
// order.
template <typename Wanted> PicturesByStem picturesIn(const fs::path &folder, Wanted wanted)
{
    PicturesByStem pictures;
    std::error_code error;
    // A failure to open the folder or to step through it ends the loop and leaves the error set,
    // so the single test after the loop catches both and no partial list is returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (wanted(entry->path()) && entry->is_regular_file())
            pictures[entry->path().stem().string()].push_back(entry->path());
    }
    if (error)
        throw Error(messages::cannotListPictures(folder.string(), error.message()));
    // Directory order is unspecified; sorting makes the lists the same on each run.
    for (auto &[stem, files] : pictures)
        std::sort(files.begin(), files.end());
    return pictures;
}

} // namespace

PicturesByStem plainPicturesByStem(const fs::path &pictureFolder)
{
    return picturesIn(pictureFolder, [](const fs::path &) { return true; });
}

PicturesByStem scrambledPicturesByStem(const fs::path &deviceFolder)
{
    return picturesIn(deviceFolder,
                      [](const fs::path &file) { return file.extension() == PictureFileEnding; });
}

std::string listedNames(const std::vector<fs::path> &files)
{
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The separator goes before each name but the first: three names are joined by a comma and
        // then “and”, two by “and” alone. An empty list gives empty text.
        if (i > 0)
            names += i + 1 == files.size() ? " and " : ", ";
        names += inQuotes(files[i].filename().string());
    }
    return names;
}

} // namespace faunapad::pack
