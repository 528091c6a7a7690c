/*
 * Fills counts, topic names and typed queries into the device's sentences and puts exceptions into
 * words. Text exchanged with the scramble layer is std::string, converted to and from QString as
 * UTF-8.
 */
#include "device/messages.h"

#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/workingfiles.h"

#include <new>

namespace faunapad::messages {

QString picturePosition(int number, int count)
{
    if (number < FirstPictureNumber || count <= FirstPictureNumber)
        return {};
    return QStringLiteral("Picture %1 of %2").arg(number).arg(count);
}

QString favouriteMark(bool favourite, const QString &topic)
{
    if (topic.isEmpty())
        return QStringLiteral("No topic is on display.");
    if (favourite)
        return QStringLiteral("%1 is one of your favourites.").arg(topic);
    return QStringLiteral("%1 is not one of your favourites.").arg(topic);
}

namespace {

QString quotedQuery(const QString &query)
{
    // Outer spaces go and inner runs become one space, so "FROST  striped" is quoted as "FROST
    // striped".
    return QString::fromStdString(inQuotes(query.simplified().toStdString()));
}

} // namespace

QString findHeading(int count, const QString &query)
{
    if (count == 1)
        return QStringLiteral("1 topic mentions %1:").arg(quotedQuery(query));
    // The query goes in last: a "%5" typed in it would be taken as a place marker by any arg()
    // after it.
    return QStringLiteral("%1 topics mention %2:").arg(count).arg(quotedQuery(query));
}

QString nothingFound(const QString &query)
{
    return QStringLiteral("No topic mentions %1.").arg(quotedQuery(query));
}

QString failureMessage(const std::exception &failure)
{
    // OutOfMemory is built beforehand and QString shares its data, so this return needs no new
    // memory.
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return OutOfMemory;
    if (dynamic_cast<const Error *>(&failure))
        return QString::fromStdString(failure.what());
    return QStringLiteral("Something went wrong: %1").arg(QString::fromStdString(failure.what()));
}

QString cannotRemoveWorkingFile()
{
    return QString::fromStdString(systemErrorMessage("remove the working file", WorkingDataFile));
}

} // namespace faunapad::messages
