/*
 * Reads a validity date from text and tells how it stands to a given day. ISO form is tried first,
 * then the tool's own locale, then other locales. A date not in ISO form is accepted with a
 * warning that names locales able to read it, and text nobody can read gives an error suited to
 * its shape. Whichever way a date was found, it then goes through the same expiry check.
 */
#include "tools/pack/validuntil.h"

#include "data/datatext.h"
#include "data/validity.h"
#include "scramble/error.h"
#include "tools/pack/messages.h"

#include <QLocale>
#include <QRegularExpression>

namespace faunapad::pack {

namespace {

constexpr int MaxLocalesNamed = 3;

std::string isoText(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// The locales, other than the one the tool runs in, whose date form reads `text`; the date
// they read is that of the first.
struct LocaleReading
{
    std::optional<QDate> date;
    std::vector<std::string> localeNames;
};

// Locales many readers use, named first when they read the date.
constexpr const char *WellKnownLocales[] = {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES",
                                            "it_IT", "nl_NL", "pt_BR", "ru_RU", "ja_JP"};

void addLocaleReading(LocaleReading &reading, const QLocale &locale, const QString &text)
{
    const std::string name = locale.name().toStdString();
    // A full list or a name already listed ends the call before the costlier parsing; the full
    // list of locales can repeat names tried earlier.
    if (reading.localeNames.size() >= MaxLocalesNamed ||
        std::find(reading.localeNames.begin(), reading.localeNames.end(), name) !=
            reading.localeNames.end())
        return;
    const std::optional<QDate> date = parseValidUntil(text, locale);
    if (!date)
        return;
    if (!reading.date)
        reading.date = date;
    reading.localeNames.push_back(name);
}

LocaleReading readInOtherLocales(const QString &text)
{
    LocaleReading reading;
    for (const char *name : WellKnownLocales)
        addLocaleReading(reading, QLocale(QLatin1String(name)), text);
    // The search through every locale is made only when none of the well-known ones can read the
    // text.
    if (!reading.localeNames.empty())
        return reading;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales)
        addLocaleReading(reading, locale, text);
    return reading;
}

// Why `text` is not a date, in terms of what it looks like.
std::string notADateMessage(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return messages::validUntilEmpty();
    const std::string shown = text.toStdString();
    static const QRegularExpression isoShape(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
    // The text has already failed as a date, so something in this shape, such as "2036-02-30",
    // names a day that does not exist.
    if (isoShape.match(trimmed).hasMatch())
        return messages::validUntilNoSuchDay(shown);
    // Matches a two-digit year, as in "31.12.36"; any single non-digit may separate the parts.
    static const QRegularExpression shortYear(QStringLiteral("^\\d{1,2}\\D\\d{1,2}\\D\\d{2}$"));
    if (shortYear.match(trimmed).hasMatch())
        return messages::validUntilShortYear(shown);
    return messages::validUntilNotADate(shown);
}

void addExpiryWarning(ValidUntilReading &reading, const QDate &today)
{
    const qint64 days = today.daysTo(*reading.date);
    // The passed case must be tested first: its day count is negative and would also be within the
    // warning limit.
    if (isPastValidUntil(*reading.date, today))
        reading.warnings.push_back(messages::validUntilPassed(isoText(*reading.date)));
    else if (days <= ValidUntilWarningDays)
        reading.warnings.push_back(messages::validUntilSoon(isoText(*reading.date), days));
}

} // namespace

ValidUntilReading readValidUntil(const QString &text, const QDate &today)
{
    ValidUntilReading reading;
    // A failed parse gives an invalid QDate, not an empty optional, hence the test with isValid()
    // below.
    reading.date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!reading.date->isValid()) {
        reading.date = parseValidUntil(text);
        // Needed even when the tool's own locale has read the date, because the warning below
        // names these locales. Their date is used only when there is no other.
        LocaleReading others = readInOtherLocales(text);
        if (!reading.date)
            reading.date = others.date;
        if (!reading.date) {
            // The only return without a date; past this point `reading.date` can be dereferenced.
            reading.error = notADateMessage(text);
            return reading;
        }
        reading.warnings.push_back(messages::validUntilNotIso(
            text.toStdString(), others.localeNames, isoText(*reading.date)));
    }
    addExpiryWarning(reading, today);
    return reading;
}

std::string describedValidUntil(const QDate &date, const QDate &today)
{
    const qint64 days = today.daysTo(date);
    // The count is negative for a passed date and is negated for the message: 2036-11-30 seen from
    // 2036-12-01 gives -1, shown as 1 day ago.
    if (isPastValidUntil(date, today))
        return messages::validUntilPassedAgo(isoText(date), -days);
    if (days == 0)
        return messages::validUntilToday(isoText(date));
    return messages::validUntilFromToday(isoText(date), days);
}

} // namespace faunapad::pack
