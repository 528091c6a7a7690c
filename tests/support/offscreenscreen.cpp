/*
 * Writes a one-screen JSON configuration into a temporary folder and points Qt's offscreen
 * platform at it through QT_QPA_PLATFORM.
 */
#include "tests/support/offscreenscreen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

namespace faunapad::test {

bool useOffscreenScreen(QSize size, double pixelRatio)
{
    // The folder lives as long as the executable: the platform reads the file at start-up.
    static QTemporaryDir folder;
    const QJsonObject screen{{"name", "Screen"},
                             {"x", 0},
                             {"y", 0},
                             {"width", size.width()},
                             {"height", size.height()},
                             {"logicalDpi", 96},
                             {"logicalBaseDpi", 96},
                             {"dpr", pixelRatio}};
    const QJsonObject configuration{{"screens", QJsonArray{screen}}};
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QSaveFile file(path);
    // commit() puts the finished file in place under its name, so it has to succeed before the
    // variable is set; after a failure in this chain QT_QPA_PLATFORM keeps its earlier value and
    // the caller gets false.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(configuration).toJson()) < 0 || !file.commit())
        return false;
    return qputenv("QT_QPA_PLATFORM",
                   "offscreen:configfile=" + QDir::toNativeSeparators(path).toLocal8Bit());
}

} // namespace faunapad::test
