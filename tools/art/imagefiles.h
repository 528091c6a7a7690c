#pragma once

#include "tools/art/catalogue.h"

class QImage;
class QString;

namespace art {

// Writes a picture in the given format; throws std::runtime_error naming the file on failure.
void savePicture(const QImage &image, PictureFormat format, const QString &path);

} // namespace art
