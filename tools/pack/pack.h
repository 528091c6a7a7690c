#pragma once

#include "finding.h"

#include <string>

namespace faunapad::pack {

// Turns a folder of plain content (a data file "faunapad.txt" and a folder "pictures" of
// ordinary picture files) into a runnable content folder: the scrambled data file
// "faunapad.dat" and one scrambled "<name>.img" per picture. Refuses, before writing
// anything, pictures that share a name in different formats. Throws Error on failure.
void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder);

// Checks the plain sources as checkContentFolder does and builds the content folder only
// when no error was found. Returns the findings either way.
Findings checkAndBuildContentFolder(const std::string &sourceFolder,
                                    const std::string &deviceFolder);

} // namespace faunapad::pack
