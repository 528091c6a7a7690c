#include "catalogue.h"

#include "toolkit.h"

#include <QImage>
#include <QPainter>

#include <cstring>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int kShortestDescription = 120;
constexpr int kLongestDescription = 260;

const char *const kKinds[] = {"(Ember kind)", "(Tide kind)",  "(Thorn kind)",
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
    for (const char *kind : kKinds)
        found += std::strstr(description, kind) != nullptr ? 1 : 0;
    return found;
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

QString fileName(const Creature &creature)
{
    switch (creature.format) {
    case PictureFormat::Bmp:
        return fileStem(creature) + QStringLiteral(".bmp");
    case PictureFormat::Gif:
        return fileStem(creature) + QStringLiteral(".gif");
    case PictureFormat::Jpeg:
        break;
    }
    return fileStem(creature) + QStringLiteral(".jpg");
}

void checkCatalogue(const std::vector<Creature> &table)
{
    const Creature *previous = nullptr;
    for (const Creature &creature : table) {
        if (!isSearchableName(creature.name))
            reject(creature, "name may hold only A-Z, 0-9, spaces and hyphens");
        if (previous && std::strcmp(previous->name, creature.name) >= 0)
            reject(creature, std::string("not in alphabetical order after ") + previous->name);
        const int length = QString::fromUtf8(creature.description).size();
        if (length < kShortestDescription || length > kLongestDescription)
            reject(creature, "description has " + std::to_string(length) + " characters");
        if (countKinds(creature.description) != 1)
            reject(creature, "description must name exactly one chart kind");
        previous = &creature;
    }
}

QImage render(const Creature &creature)
{
    QImage card(kCanvasSize, kCanvasSize, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    creature.draw(painter);
    painter.end();
    return card;
}

} // namespace art
