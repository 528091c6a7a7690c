#pragma once

#include "data/datareader.h"

namespace faunapad {

// Opens the working data file at its first byte. Every operation that needs data opens it
// anew and closes it before it returns; nothing read survives between operations.
DataReader openWorkingData();

// Header field `n` of the working data file, read from its first byte (the version text is
// field 4, the chart text field 5).
std::string readWorkingHeaderField(int n);

} // namespace faunapad
