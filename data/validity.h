#pragma once

#include <QDate>

#include <string>
#include <string_view>

namespace faunapad {

// What start-up decides from header field 1, the valid-until date; the pack tool decides the
// same way when it checks content.

// True when the valid-until date lies before today, counted in calendar days: start-up then
// warns that the data file is old. The day itself is still valid.
bool isPastValidUntil(const QDate &validUntil, const QDate &today);

// True when `field`, header field 1 as read from a decoded data file, is a valid-until date
// once every byte is complemented back: the file was plain text where scrambled bytes belong
// (or scrambled where plain text belongs). Such a file has no field delimiter, so its first
// field is the whole file; only its start is looked at.
bool holdsComplementedDate(std::string_view field);

// Reads header field 1 of the data file `file` as start-up does. Throws Error when it is not a
// date, saying that the file is not scrambled when that is why.
QDate validUntilOf(std::string_view field, const std::string &file);

} // namespace faunapad
