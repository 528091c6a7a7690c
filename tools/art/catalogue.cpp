/*
 * Checks the creature table against the rules of the data file, derives picture file names from it
 * and paints the pictures. A name becomes a lower-case stem, gets its number and scale from the
 * shared picture file helpers, and ends in the extension of the format formatAt() picks. render()
 * works without the names and returns a card in memory.
 */
#include "tools/art/catalogue.h"

#include "scramble/picturefiles.h"
#include "tools/art/toolkit.h"

#include <QImage>
#include <QPainter>

#include <cstring>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int ShortestDescription = 120;
constexpr int LongestDescription = 260;
// Every creature has a picture beyond the first, so the picture arrows always have work.
constexpr size_t FewestPictures = 2;

const char *const Kinds[] = {"(Ember kind)", "(Tide kind)",  "(Thorn kind)",
                             "(Spark kind)", "(Stone kind)", "(Wisp kind)"};

bool isSearchableName(const std::string &name)
{
    if (name.empty())
        return false;
    for (char c : name) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

int countKinds(const char *description)
{
    int found = 0;
    // A kind named twice in one text still counts once; the caller wants a total of exactly one.
    for (const char *kind : Kinds)
        found += std::strstr(description, kind) != nullptr ? 1 : 0;
    return found;
}

const char *extension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return ".bmp";
    case PictureFormat::Gif:
        return ".gif";
    case PictureFormat::Png:
        return ".png";
    case PictureFormat::Jpeg:
        break;
    }
    return ".jpg";
}

[[noreturn]] void reject(const Creature &creature, const std::string &why)
{
    throw std::runtime_error(std::string("creature ") + creature.name + ": " + why);
}

} // namespace

QString fileStem(const Creature &creature)
{
    QString stem = QString::fromLatin1(creature.name).toLower();
    stem.replace(QLatin1Char(' '), QLatin1Char('_'));
    stem.replace(QLatin1Char('-'), QLatin1Char('_'));
    return stem;
}

QString fileName(const Creature &creature, int number, int scale)
{
    // at() throws std::out_of_range past the last picture and also for number 0, as size_t(-1)
    // exceeds any vector's size.
    const Picture &picture = creature.pictures.at(size_t(number - 1));
    const std::string stem = faunapad::pictureVariantStem(
        faunapad::numberedPictureStem(fileStem(creature).toStdString(), number), scale);
    return QString::fromStdString(stem) + QLatin1String(extension(formatAt(picture.format, scale)));
}

PictureFormat formatAt(PictureFormat format, int scale)
{
    // Bmp at scale 2 gives Png and at scale 1 stays Bmp; Gif, Jpeg and Png are kept at any scale.
    return scale > 1 && format == PictureFormat::Bmp ? PictureFormat::Png : format;
}

void checkCatalogue(const std::vector<Creature> &table)
{
    const Creature *previous = nullptr;
    for (const Creature &creature : table) {
        if (!isSearchableName(creature.name))
            reject(creature, "name may hold only A-Z, 0-9, spaces and hyphens");
        // Equal names give 0 and are refused too, so the table holds no duplicates.
        if (previous && std::strcmp(previous->name, creature.name) >= 0)
            reject(creature, std::string("not in alphabetical order after ") + previous->name);
        // Counted after decoding: a typographic apostrophe is three bytes in UTF-8 but one
        // character here.
        const int length = QString::fromUtf8(creature.description).size();
        if (length < ShortestDescription || length > LongestDescription)
            reject(creature, "description has " + std::to_string(length) + " characters");
        if (countKinds(creature.description) != 1)
            reject(creature, "description must name exactly one chart kind");
        if (creature.pictures.size() < FewestPictures)
            reject(creature, "needs a further picture besides its portrait");
        previous = &creature;
    }
}

QImage render(const Picture &picture, int scale)
{
    // The painter draws in the card's own coordinates; the pixel ratio makes it fill the
    // larger card, while the drawing code sees the same world transform at every scale.
    QImage card(CanvasSize * scale, CanvasSize * scale, QImage::Format_RGB32);
    card.setDevicePixelRatio(scale);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.draw(painter);
    // Painting is finished before the card is returned, as a painter must not outlive its image's
    // use here.
    painter.end();
    return card;
}

} // namespace art
