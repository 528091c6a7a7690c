#pragma once

#include "tools/art/catalogue.h"

#include <vector>

class QString;

namespace art {

// Writes the plain data file in Windows-1252 with CR LF line ends: the ten header
// fields, then the topic line, picture line and description line of every creature.
// Throws std::runtime_error naming the file or the text that cannot be written.
void writeDataFile(const QString &path, const std::vector<Creature> &table);

} // namespace art
