#pragma once

#include "data/datareader.h"
#include "data/headerfields.h"

namespace faunapad {

// Opens the working data file at its first byte. Every operation that needs data opens it
// anew and closes it before it returns; nothing read survives between operations.
DataReader openWorkingData();

// Opens the working data file and reads past its header: the next line read is the first line
// of the body.
DataReader openWorkingBody();

// Header field `field` of the working data file, read from its first byte.
std::string readWorkingHeaderField(HeaderField field);

} // namespace faunapad
