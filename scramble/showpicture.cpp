#include "showpicture.h"

#include "decodefile.h"
#include "error.h"
#include "workingfiles.h"

#include <QImageReader>

#include <cstdio>

namespace faunapad {

namespace {

// Removes the working picture file when ShowPicture leaves, however it leaves.
class WorkingPictureGuard
{
public:
    WorkingPictureGuard() = default;
    ~WorkingPictureGuard() { std::remove(WorkingPictureFile); }
    WorkingPictureGuard(const WorkingPictureGuard &) = delete;
    WorkingPictureGuard &operator=(const WorkingPictureGuard &) = delete;
};

bool isWithinSizeLimit(const QSize &size)
{
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

std::string describe(const QImageReader &reader)
{
    return reader.errorString().toStdString();
}

} // namespace

QImage loadPicture(const std::string &plainFile, const std::string &shownName)
{
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    QImageReader reader(QString::fromStdString(plainFile));
    reader.setDecideFormatFromContent(true);

    if (!reader.canRead())
        throw Error("The picture " + inQuotes(shownName) + " is not in a picture format I know.");
    const QSize size = reader.size();
    if (size.isValid() && !isWithinSizeLimit(size))
        throw Error("The picture " + inQuotes(shownName) + " is too large (" +
                    std::to_string(size.width()) + " \u00d7 " + std::to_string(size.height()) +
                    " pixels; at most " + std::to_string(MaxPictureSide) + " on each side).");

    QImage picture = reader.read();
    if (picture.isNull())
        throw Error("Cannot load the picture " + inQuotes(shownName) + ": " + describe(reader) +
                    ".");
    if (!isWithinSizeLimit(picture.size()))
        throw Error("The picture " + inQuotes(shownName) + " is too large.");
    return picture;
}

void ShowPicture(const std::string &scrambledName, PictureDisplay &display)
{
    WorkingPictureGuard removeWhenDone;
    DecodeFile(scrambledName, WorkingPictureFile);
    display.setPicture(loadPicture(WorkingPictureFile, scrambledName));
}

} // namespace faunapad
