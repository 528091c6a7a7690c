#pragma once

#include "finding.h"

#include <string>

namespace faunapad::pack {

// Scrambled: a device folder ("faunapad.dat" and "<stem>.img" pictures). Plain: a source
// folder ("faunapad.txt" and "pictures/<stem>.<format>").
enum class ContentForm { Scrambled, Plain };

// Reads a content folder as the device would and returns every problem found, in the order
// of the data file, then the fixed pictures. Errors stop the device or show something wrong;
// warnings are topics a user cannot reach or that appear out of order. Pictures are loaded
// with the device's own loader; scrambled files are decoded into a private temporary folder
// first. Throws Error only when no temporary folder can be made.
Findings checkContentFolder(const std::string &folder, ContentForm form);

} // namespace faunapad::pack
