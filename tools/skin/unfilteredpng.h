#pragma once

#include <QImage>
#include <QString>

// Writes an opaque picture as an 8-bit RGB PNG in which no row is filtered against its
// neighbours and the pixels are deflated at zlib's highest level. Such a file is about a tenth
// larger than one with libpng's adaptive filters but decodes in about half the time, because
// unfiltering rows on Paeth and Sub costs more than inflating them. Qt's PNG writer offers no
// choice of filters, so the file is put together here. Returns false when it cannot be written.
bool saveUnfilteredPng(const QImage &picture, const QString &path);

// The same file in memory.
QByteArray unfilteredPng(const QImage &picture);
