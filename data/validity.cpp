/*
 * Judges the valid-until field of a data file. A field that does not parse is tried again
 * complemented, which separates a file in the wrong form from a mistyped date.
 */
#include "data/validity.h"

#include "data/datatext.h"
#include "data/messages.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"

#include <optional>

namespace faunapad {

bool isPastValidUntil(const QDate &validUntil, const QDate &today)
{
    return today.daysTo(validUntil) < 0;
}

bool holdsComplementedDate(std::string_view field)
{
    constexpr std::size_t DateFieldLimit = 64;
    std::string plain(field.substr(0, DateFieldLimit));
    complementBytes(reinterpret_cast<unsigned char *>(plain.data()), plain.size());
    // Without a comma or line break the search gives npos, and the whole piece is kept.
    plain = plain.substr(0, plain.find_first_of(",\r\n"));
    const QString text = fromDataText(plain).remove(QLatin1Char('"'));
    return parseValidUntil(text).has_value();
}

QDate validUntilOf(std::string_view field, const std::string &file)
{
    const std::optional<QDate> validUntil = parseValidUntil(fromDataText(field));
    if (validUntil)
        return *validUntil;
    // Reached only after the plain parse failed.
    if (holdsComplementedDate(field))
        throw Error(messages::notScrambled(file));
    throw Error(messages::notADate(file, quotedDataText(field)));
}

} // namespace faunapad
