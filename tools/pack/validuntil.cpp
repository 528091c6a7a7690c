#include "tools/pack/validuntil.h"

#include "data/datatext.h"
#include "data/validity.h"
#include "scramble/error.h"

#include <QLocale>
#include <QRegularExpression>

namespace faunapad::pack {

namespace {

constexpr int MaxLocalesNamed = 3;

std::string isoText(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

std::string quoted(const QString &text)
{
    return inQuotes(text.toStdString());
}

std::string dayCount(qint64 days)
{
    return std::to_string(days) + (days == 1 ? " day" : " days");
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
    if (!reading.localeNames.empty())
        return reading;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales)
        addLocaleReading(reading, locale, text);
    return reading;
}

std::string joinedNames(const std::vector<std::string> &names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : ", ") + names[i];
    return joined;
}

// Why `text` is not a date, in terms of what it looks like.
std::string notADateMessage(const QString &text)
{
    const std::string start = "Header field 1, the valid-until date, is ";
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return start + "empty. Write the date as YYYY-MM-DD, such as 2036-12-31.";
    const std::string shown = quoted(text);
    static const QRegularExpression isoShape(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
    if (isoShape.match(trimmed).hasMatch())
        return start + shown + ", written as YYYY-MM-DD, but no calendar has that day.";
    static const QRegularExpression shortYear(QStringLiteral("^\\d{1,2}\\D\\d{1,2}\\D\\d{2}$"));
    if (shortYear.match(trimmed).hasMatch())
        return start + shown +
               ", whose year has two digits; the device needs all four. Write the date as "
               "YYYY-MM-DD, such as 2036-12-31.";
    return start + shown + ", which is not a date. Write it as YYYY-MM-DD, such as 2036-12-31.";
}

void addExpiryWarning(ValidUntilReading &reading, const QDate &today)
{
    const qint64 days = today.daysTo(*reading.date);
    const std::string date = "The valid-until date " + isoText(*reading.date);
    if (isPastValidUntil(*reading.date, today))
        reading.warnings.push_back(date + " has passed: every start of the device will show "
                                          "the warning that the data file is old.");
    else if (days <= ValidUntilWarningDays)
        reading.warnings.push_back(date + (days == 0 ? " is today" : " is in " + dayCount(days)) +
                                   ": from the day after it, every start of the device will "
                                   "show the warning that the data file is old.");
}

} // namespace

ValidUntilReading readValidUntil(const QString &text, const QDate &today)
{
    ValidUntilReading reading;
    reading.date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!reading.date->isValid()) {
        reading.date = parseValidUntil(text);
        LocaleReading others = readInOtherLocales(text);
        if (!reading.date)
            reading.date = others.date;
        if (!reading.date) {
            reading.error = notADateMessage(text);
            return reading;
        }
        std::string where = others.localeNames.empty()
                                ? std::string()
                                : " (such as " + joinedNames(others.localeNames) + ")";
        reading.warnings.push_back(
            "Header field 1, the valid-until date " + quoted(text) +
            ", is not written as YYYY-MM-DD: the device reads it only in locales whose date "
            "form it matches" +
            where + ", and refuses to start in all others. Write it as " + isoText(*reading.date) +
            ".");
    }
    addExpiryWarning(reading, today);
    return reading;
}

std::string describedValidUntil(const QDate &date, const QDate &today)
{
    const qint64 days = today.daysTo(date);
    if (isPastValidUntil(date, today))
        return isoText(date) + " (passed " + dayCount(-days) + " ago)";
    if (days == 0)
        return isoText(date) + " (today)";
    return isoText(date) + " (" + dayCount(days) + " from today)";
}

} // namespace faunapad::pack
