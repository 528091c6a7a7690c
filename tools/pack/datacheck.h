#pragma once

#include "tools/pack/contentcheck.h"

#include <QDate>

#include <string>

namespace faunapad::pack {

class PictureChecker;

// Reads the plain data file `plainFile` line by line as the device does and checks its
// header and records, with the pictures they name; findings name `shownFile`, the file the
// author wrote. Fills `report`. Returns true when the body was read to its end, so every
// picture it names is known.
bool checkDataFile(const std::string &shownFile, const std::string &plainFile,
                   PictureChecker &pictures, const QDate &today, ContentReport &report);

} // namespace faunapad::pack
