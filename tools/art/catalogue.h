#pragma once

// The shipped creatures: one table entry per creature, in the order of the data file.

#include <QString>

#include <vector>

class QImage;
class QPainter;

namespace art {

enum class PictureFormat { Bmp, Gif, Jpeg };

using DrawFunction = void (*)(QPainter &);

struct Creature
{
    const char *name;        // what the user types: capitals, digits, spaces and hyphens
    PictureFormat format;    // spread over all three so the device's loader sees each
    DrawFunction draw;       // paints the whole card, background included
    const char *description; // one line in UTF-8, naming the creature's chart kind
};

// All creatures in strictly ascending byte order of name.
const std::vector<Creature> &creatures();

// "TIDE-WHISKER" becomes "tide_whisker": the picture line of the data file.
QString fileStem(const Creature &creature);
// The stem with the extension of the creature's picture format.
QString fileName(const Creature &creature);

// Throws std::runtime_error naming the first creature that breaks a rule of the data file.
void checkCatalogue(const std::vector<Creature> &table);

// Paints one creature on a fresh card.
QImage render(const Creature &creature);

} // namespace art
