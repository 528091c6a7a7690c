#pragma once

#include "tools/pack/contentcheck.h"

#include <set>
#include <string>

namespace faunapad::pack {

// Turns a folder of plain content (a data file "faunapad.txt" and a folder "pictures" of
// ordinary picture files) into a runnable content folder: the data file in the device's form
// (Windows-1252, CR LF), scrambled into "faunapad.dat", and one scrambled "<name>.img" for each
// picture that `usedPictures` names (see isUsedPicture). Refuses, before writing anything,
// pictures that share a name in different formats and a data file with characters the device
// cannot show. Throws Error on failure.
void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder,
                        const std::set<std::string> &usedPictures);

// Checks the plain sources as inspectContentFolder does and builds the content folder only
// when no error was found. Returns what the check found either way.
ContentReport checkAndBuildContentFolder(const std::string &sourceFolder,
                                         const std::string &deviceFolder);

} // namespace faunapad::pack
