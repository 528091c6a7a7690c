#pragma once

#include <string>

namespace faunapad::pack {

// Turns a folder of plain content (a data file "faunapad.txt" and a folder "pictures" of
// ordinary picture files) into a runnable content folder: the scrambled data file
// "faunapad.dat" and one scrambled "<name>.img" per picture. Throws Error on failure.
void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder);

} // namespace faunapad::pack
