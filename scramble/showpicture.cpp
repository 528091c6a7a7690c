#include "scramble/showpicture.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/jpegscans.h"
#include "scramble/messages.h"
#include "scramble/pictureformat.h"
#include "scramble/pngchunks.h"
#include "scramble/regularfile.h"
#include "scramble/workingfiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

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

// Qt splits a conversion across worker threads once the source holds two 64 KiB segments;
// strips below one segment are always converted on the calling thread.
constexpr qsizetype SingleThreadConversionBytes = 64 * 1024 - 1;

bool isWithinSizeLimit(const QSize &size, int side)
{
    return size.width() <= side && size.height() <= side;
}

std::string describe(const QImageReader &reader)
{
    return reader.errorString().toStdString();
}

[[noreturn]] void throwFileTooLarge(const std::string &shownName,
                                    std::uint64_t limit = MaxPictureFileSize)
{
    throw Error(messages::pictureFileTooLarge(shownName, limit / (1024 * 1024)));
}

[[noreturn]] void throwUnknownFormat(const std::string &shownName)
{
    throw Error(messages::unknownPictureFormat(shownName));
}

// Reads at most one byte more than a picture file may hold, so an oversized file is
// recognised without reading it whole. The buffer starts at the file's size, not the limit,
// and grows only for a file that grows meanwhile.
std::string readPictureFile(const std::string &plainFile, const std::string &shownName,
                            std::uint64_t limit)
{
    FileHandle file = openRegularFile(plainFile, "the picture " + inQuotes(shownName));
    struct stat info = {};
    const std::uint64_t expected =
        ::fstat(fileno(file.get()), &info) == 0 && info.st_size > 0 ? info.st_size : 0;
    std::string bytes(std::min(expected, limit) + 1, '\0');
    std::size_t got = 0;
    while (true) {
        got += std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
        if (got < bytes.size() || bytes.size() > limit)
            break;
        bytes.resize(std::min<std::uint64_t>(2 * bytes.size(), limit + 1));
    }
    if (std::ferror(file.get()))
        throwSystemError("read the picture", shownName);
    if (got > limit)
        throwFileTooLarge(shownName, limit);
    bytes.resize(got);
    return bytes;
}

// Refuses, before decoding, the files whose structure alone would make a decoder take time
// or memory out of proportion to their size.
void checkStructure(std::string_view bytes, const std::string &shownName)
{
    if (countJpegScans(bytes, MaxJpegScans) > MaxJpegScans)
        throw Error(messages::tooManyScans(shownName, MaxJpegScans));
    if (!pngChunksFitInFile(bytes))
        throw Error(messages::pictureClaimsTooMuch(shownName));
}

QImage screenStrip(const QImage &picture, int top, int rows, QImage::Format format)
{
    QImage strip(picture.constScanLine(top), picture.width(), rows, picture.bytesPerLine(),
                 picture.format());
    strip.setColorTable(picture.colorTable());
    return strip.convertToFormat(format);
}

} // namespace

QImage toScreenFormat(const QImage &picture)
{
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (picture.isNull() || picture.format() == format)
        return picture;
    QImage converted(picture.size(), format);
    if (converted.isNull())
        throw std::bad_alloc();
    const qsizetype widestLine = std::max(picture.bytesPerLine(), converted.bytesPerLine());
    const int rowsPerStrip = std::max<int>(1, SingleThreadConversionBytes / widestLine);
    for (int top = 0; top < picture.height(); top += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, picture.height() - top);
        const QImage strip = screenStrip(picture, top, rows, format);
        for (int row = 0; row < rows; ++row)
            std::memcpy(converted.scanLine(top + row), strip.constScanLine(row),
                        static_cast<std::size_t>(strip.bytesPerLine()));
    }
    converted.setColorSpace(picture.colorSpace());
    return converted;
}

QImage decodePicture(std::string_view bytes, const std::string &shownName, int scale)
{
    if (bytes.size() > maxPictureFileSizeAt(scale))
        throwFileTooLarge(shownName, maxPictureFileSizeAt(scale));
    checkStructure(bytes, shownName);

    // Only the documented formats reach a decoder, each only its own: the format is decided
    // here from the content, and the reader is kept from looking for another plug-in.
    const PictureFormat format = pictureFormatOf(bytes);
    if (format == PictureFormat::Unknown)
        throwUnknownFormat(shownName);
    // Set once, by the first picture decoded, before any drawing is read on another thread.
    static const bool limited = (QImageReader::setAllocationLimit(PictureAllocationLimitMB), true);
    (void)limited;
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, readerFormatName(format));
    reader.setAutoDetectImageFormat(false);

    if (!reader.canRead())
        throwUnknownFormat(shownName);
    const QSize size = reader.size();
    const int side = maxPictureSideAt(scale);
    if (size.isValid() && !isWithinSizeLimit(size, side))
        throw Error(messages::pictureTooManyPixels(shownName, size.width(), size.height(), side));

    QImage picture = reader.read();
    if (picture.isNull())
        throw Error(messages::cannotLoadPicture(shownName, describe(reader)));
    if (!isWithinSizeLimit(picture.size(), side))
        throw Error(messages::pictureTooLarge(shownName));
    return toScreenFormat(picture);
}

QImage loadPicture(const std::string &plainFile, const std::string &shownName, int scale)
{
    return decodePicture(readPictureFile(plainFile, shownName, maxPictureFileSizeAt(scale)),
                         shownName, scale);
}

void ShowPicture(const std::string &scrambledName, PictureDisplay &display)
{
    WorkingPictureGuard removeWhenDone;
    DecodeWorkingFile(scrambledName, WorkingPictureFile, MaxPictureFileSize);
    const QImage picture = loadPicture(WorkingPictureFile, scrambledName);
    display.setPicture(picture);
    display.setPictureVariants(PictureVariants(scrambledName, picture.size()));
}

} // namespace faunapad
