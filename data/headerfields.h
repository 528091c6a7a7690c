#pragma once

#include "data/datareader.h"

#include <string>

namespace faunapad {

// The header fields the device reads, by their place among the ten (HeaderFieldCount) that
// open the data file; the others are there only to be skipped.
enum class HeaderField {
    ValidUntil = 1, // the date after which start-up warns that the data file is old
    Welcome = 2,    // shown in the text pane when the window opens
    Unused = 3,     // read by start-up and dropped
    Version = 4,    // shown by the Version button
    ChartText = 5,  // shown under the battle chart
};

// Reads a header's fields in their order from the first byte of the file, skipping the fields
// between those asked for.
class HeaderReader
{
public:
    explicit HeaderReader(DataReader &data)
        : m_data(data)
    {}

    // The field `field`; the fields before it that were not read yet are read and dropped.
    // Throws std::logic_error when `field` lies behind the reader.
    std::string read(HeaderField field);

private:
    DataReader &m_data;
    int m_next = 1;
};

} // namespace faunapad
