#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace faunapad::pack {

// Days before the valid-until date from which a check warns that it is close.
inline constexpr int ValidUntilWarningDays = 30;

// What the check makes of header field 1, the valid-until date. The device reads ISO 8601
// (2036-12-31) in every locale and any other form only in the locales whose date form it
// matches, so every other form is worth a warning.
struct ValidUntilReading
{
    std::optional<QDate> date; // as the device reads it here, or in the first locale that can
    std::string error;         // set when no locale reads it as a date
    std::vector<std::string> warnings;
};

// Reads `text` (field 1, already decoded) as the device would on every machine, and says
// how it stands against `today`.
ValidUntilReading readValidUntil(const QString &text, const QDate &today);

// "2036-12-31 (3 days from today)", "2026-01-01 (passed 5 days ago)": a date for a summary.
std::string describedValidUntil(const QDate &date, const QDate &today);

} // namespace faunapad::pack
