#include "device/layout/devicelayout.h"
#include "help/fixedpictures.h"
#include "help/helptable.h"
#include "scramble/picturefiles.h"
#include "scramble/workingfiles.h"
#include "tools/skin/icon.h"
#include "tools/skin/pictures.h"
#include "tools/skin/plastic.h"
#include "tools/skin/quantise.h"
#include "tools/skin/skin.h"
#include "tools/skin/unfilteredpng.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace {

// Colours that keep exact palette entries: the background shows around the device and in the
// window's margin, and flat lettering must not pick up dither speckles.
QList<QRgb> exactSkinColours()
{
    return {faunapad::layout::Background.rgb(), plastic::legend.rgb(), plastic::keyLegend.rgb(),
            faunapad::layout::BusyLightIdle.rgb()};
}

void reportFailure(const QString &path)
{
    std::fprintf(stderr, "faunapad-skin: cannot write %s\n",
                 qPrintable(QDir::toNativeSeparators(path)));
}

bool save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    reportFailure(path);
    return false;
}

bool saveText(const QString &text, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(text.toLatin1() + '\n') == text.size() + 1)
        return true;
    reportFailure(path);
    return false;
}

// The skin at the device's own size as a 256-colour bitmap, and drawn anew for screens with
// more pixels in full colour, so that its edges and lettering stay smooth there.
// The device opens with the drawing for its screen, so these are written to decode fast.
bool saveDrawing(const QImage &drawing, const QString &path)
{
    if (saveUnfilteredPng(drawing, path))
        return true;
    reportFailure(path);
    return false;
}

bool writeSkin(const QDir &out)
{
    bool ok = save(toIndexed8(drawSkin(), exactSkinColours()),
                   out.filePath(faunapad::layout::SkinBitmapFileName), "BMP");
    for (const int scale : faunapad::layout::SkinVariantScales)
        ok = saveDrawing(drawSkin(scale),
                         out.filePath(faunapad::layout::skinVariantFileName(scale))) &&
             ok;
    return ok;
}

bool writeIcons(const QDir &out)
{
    bool ok = save(drawIcon(32), out.filePath("icon.png"), "PNG");
    for (const int size : {16, 32, 48, 64, 128, 256})
        ok = save(drawIcon(size), out.filePath(QStringLiteral("icons/faunapad-%1.png").arg(size)),
                  "PNG") &&
             ok;
    return ok;
}

// What each fixed picture shows, by the file name the device opens it under; empty for a
// picture nothing here draws.
std::function<QImage(int)> drawingOf(const std::string &file)
{
    using faunapad::HelpTopic;
    const auto helpPicture = [](HelpTopic topic) {
        return faunapad::helpFor(topic).picture;
    };
    const std::pair<std::string_view, std::function<QImage(int)>> drawings[] = {
        {faunapad::StartPicture, pictures::drawStart},
        {faunapad::ChartPicture, pictures::drawChart},
        {helpPicture(HelpTopic::ImgSearch), pictures::drawSearchHelp},
        {helpPicture(HelpTopic::imgPower), pictures::drawPowerHelp},
        {helpPicture(HelpTopic::picAccessing), pictures::drawAccessHelp},
        {helpPicture(HelpTopic::imgArrowImg), pictures::drawPictureArrowsHelp},
        {helpPicture(HelpTopic::imgArrowTopic), pictures::drawTopicArrowsHelp},
    };
    for (const auto &[name, draw] : drawings) {
        if (name == file)
            return draw;
    }
    return {};
}

// Every fixed picture the device needs, as PNG under its stem, and drawn anew at each larger
// scale the device shows pictures at under the stem of that scale.
bool writePictures(const QDir &out)
{
    bool ok = true;
    for (const faunapad::FixedPicture &fixed : faunapad::fixedPictures()) {
        const auto path = [&out, &fixed](int scale) {
            const std::string stem = faunapad::pictureVariantStem(fixed.stem, scale);
            return out.filePath(QStringLiteral("content/pictures/%1.png").arg(stem.c_str()));
        };
        if (const std::function<QImage(int)> draw = drawingOf(fixed.file)) {
            ok = save(draw(1), path(1), "PNG") && ok;
            for (const int scale : faunapad::PictureVariantScales)
                ok = save(draw(scale), path(scale), "PNG") && ok;
        } else {
            std::fprintf(stderr, "faunapad-skin: nothing draws the %s\n", fixed.role.c_str());
            ok = false;
        }
    }
    return saveText(pictures::chartLegend(), out.filePath("content/chart-legend.txt")) && ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: faunapad-skin OUTDIR [LAYOUT-PREVIEW.png]\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath("icons") || !out.mkpath("content/pictures")) {
        reportFailure(out.path());
        return 1;
    }
    bool ok = writeSkin(out);
    ok = writeIcons(out) && ok;
    ok = writePictures(out) && ok;
    if (args.size() == 3)
        ok = save(drawLayoutPreview(drawSkin()), args.at(2), "PNG") && ok;
    return ok ? 0 : 1;
}
