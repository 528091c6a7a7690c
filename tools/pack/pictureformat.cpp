/*
 * Names a picture's format through the device loader's own recogniser, then maps that name to a
 * kind for comparing drawings and to a file extension.
 */
#include "tools/pack/pictureformat.h"

#include "scramble/pictureformat.h"

namespace faunapad::pack {

std::string pictureFormatOf(const std::string &plainBytes)
{
    return readerFormatName(faunapad::pictureFormatOf(plainBytes));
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
