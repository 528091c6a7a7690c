/*
 * Turns absolute field numbers into forward-only steps on the shared reader.
 */
#include "data/headerfields.h"

#include <stdexcept>

namespace faunapad {

std::string HeaderReader::read(HeaderField field)
{
    const int wanted = static_cast<int>(field);
    if (wanted < m_next)
        throw std::logic_error("header fields are read in their order");
    // With field 2 read last, asking for 5 passes 5 - 3 + 1 = 3.
    std::string text = m_data.readHeaderField(wanted - m_next + 1);
    m_next = wanted + 1;
    return text;
}

} // namespace faunapad
