#pragma once

#include <QImage>
#include <QString>

namespace faunapad {

// A format a picture on display can be saved in: its name for the image writer, the words a
// file dialog shows, and the endings of its files, the first being the usual one.
struct SavedPictureFormat
{
    const char *writerFormat;
    const char *description;
    const char *endings[2];
};

// PNG first: a name without a known ending is saved as PNG.
inline constexpr SavedPictureFormat SavedPictureFormats[] = {
    {"PNG", "PNG image", {"png", nullptr}},
    {"JPEG", "JPEG image", {"jpg", "jpeg"}},
    {"BMP", "BMP image", {"bmp", nullptr}},
};

// The format `fileName`'s ending asks for, compared without regard to case; PNG for any other.
const SavedPictureFormat &savedPictureFormatFor(const QString &fileName);

// Writes `picture` to `fileName` in the format its ending asks for, through a partial file
// beside it that is renamed over it once complete, so that a failure never leaves a short
// picture under that name. Throws Error, naming the file and what went wrong.
void savePicture(const QImage &picture, const QString &fileName);

} // namespace faunapad
