/*
 * Saves a picture through a QImageWriter into a QSaveFile: the name's ending picks the writer's
 * format, and the target changes only at the commit. A failure to open, write or commit becomes an
 * Error.
 */
#include "scramble/savepicture.h"

#include "scramble/error.h"
#include "scramble/messages.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace faunapad {

namespace {

bool hasEnding(const SavedPictureFormat &format, const QString &ending)
{
    for (const char *known : format.endings) {
        // The null check skips the unused second slot of PNG and BMP.
        if (known && ending.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

[[noreturn]] void throwSaveError(const QString &fileName, const QString &reason)
{
    throw Error(messages::cannotSavePicture(fileName.toStdString(), reason.toStdString()));
}

} // namespace

const SavedPictureFormat &savedPictureFormatFor(const QString &fileName)
{
    // The suffix is what follows the last dot: "otter.old.JPG" gives "JPG", which matches "jpg".
    const QString ending = QFileInfo(fileName).suffix();
    for (const SavedPictureFormat &format : SavedPictureFormats) {
        if (hasEnding(format, ending))
            return format;
    }
    return SavedPictureFormats[0];
}

void savePicture(const QImage &picture, const QString &fileName)
{
    QSaveFile file(fileName);
    // Never write into the target itself, not even where the folder forbids the partial file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwSaveError(fileName, file.errorString());
    QImageWriter writer(&file, savedPictureFormatFor(fileName).writerFormat);
    if (!writer.write(picture)) {
        // The file's own error, such as a full disk, goes before the writer's. It is read before
        // cancelWriting, which sets an error of its own.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        throwSaveError(fileName, reason);
    }
    if (!file.commit())
        throwSaveError(fileName, file.errorString());
}

} // namespace faunapad
