#include "plastic.h"
#include "quantise.h"
#include "skin.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Colours that keep exact palette entries: white shows around the device and in the
// window's margin, and flat lettering must not pick up dither speckles.
QList<QRgb> exactSkinColours()
{
    return {qRgb(255, 255, 255), plastic::legend.rgb(), plastic::keyLegend.rgb(),
            plastic::busyNavy.rgb()};
}

bool save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "faunapad-skin: cannot write %s\n",
                 qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: faunapad-skin OUTDIR [PREVIEW.png]\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QImage skin = drawSkin();
    bool ok = save(toIndexed8(skin, exactSkinColours()), out.filePath("skin.bmp"), "BMP");
    if (args.size() > 2)
        ok = save(drawLayoutPreview(skin), args.at(2), "PNG") && ok;
    return ok ? 0 : 1;
}
