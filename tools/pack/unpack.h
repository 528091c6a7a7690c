#pragma once

#include <string>

namespace faunapad::pack {

// Turns a device folder back into a source folder: "faunapad.txt" and "pictures/" with every
// scrambled "<stem>.img" decoded into "<stem>.<extension>" of the format it holds. Building
// the source folder again gives the same device files byte for byte (pictures nothing uses
// are left out then). The source folder must be new or empty; nothing is written when a file
// cannot be unpacked. Throws Error.
void unpackContentFolder(const std::string &deviceFolder, const std::string &sourceFolder);

} // namespace faunapad::pack
