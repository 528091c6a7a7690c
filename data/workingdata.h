#pragma once

#include "datareader.h"

namespace faunapad {

// Opens the working data file at its first byte. Every operation that needs data opens it
// anew and closes it before it returns; nothing read survives between operations.
DataReader openWorkingData();

} // namespace faunapad
