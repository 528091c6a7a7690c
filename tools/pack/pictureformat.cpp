#include "tools/pack/pictureformat.h"

#include <QBuffer>
#include <QImageReader>

namespace faunapad::pack {

std::string pictureFormatOf(const std::string &plainBytes)
{
    QByteArray bytes = QByteArray::fromRawData(plainBytes.data(), qsizetype(plainBytes.size()));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return QImageReader::imageFormat(&buffer).toStdString();
}

std::string formatFamily(const std::string &format)
{
    if (format == "bmp" || format == "gif" || format == "png")
        return "lossless";
    if (format == "jpeg")
        return "lossy";
    return format;
}

std::string extensionFor(const std::string &format)
{
    return format == "jpeg" ? "jpg" : format;
}

} // namespace faunapad::pack
