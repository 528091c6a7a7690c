#pragma once

// The shipped creatures: one table entry per creature, in the order of the data file.

#include <QString>

#include <vector>

class QImage;
class QPainter;

namespace art {

enum class PictureFormat { Bmp, Gif, Jpeg, Png };

using DrawFunction = void (*)(QPainter &);

struct Picture
{
    PictureFormat format; // spread over all three so the device's loader sees each
    DrawFunction draw;    // paints the whole card, background included
};

struct Creature
{
    const char *name; // what the user types: capitals, digits, spaces and hyphens
    // Picture 1 shows the creature; the further ones tell a small story: its young or its
    // home, then its track or a moment of its surprising habit.
    std::vector<Picture> pictures;
    const char *description; // one line in UTF-8, naming the creature's chart kind
};

// All creatures in strictly ascending byte order of name.
const std::vector<Creature> &creatures();

// "TIDE-WHISKER" becomes "tide_whisker": the picture line of the data file.
QString fileStem(const Creature &creature);
// The file of picture `number` (from 1) drawn at `scale`: "tide_whisker.jpg", then
// "tide_whisker.2.bmp", ...; "tide_whisker@2x.jpg" and "tide_whisker.2@4x.png" for the larger
// drawings.
QString fileName(const Creature &creature, int number, int scale = 1);

// The format a picture is stored in when drawn at `scale`: its own at 1, and for the larger
// drawings the one of the same kind that keeps the file small, PNG in place of a bitmap.
PictureFormat formatAt(PictureFormat format, int scale);

// Throws std::runtime_error naming the first creature that breaks a rule of the data file.
void checkCatalogue(const std::vector<Creature> &table);

// Paints one picture on a fresh card of `scale` times the card's pixels: the same drawing,
// with every line, gradient and detail drawn at that resolution.
QImage render(const Picture &picture, int scale = 1);

} // namespace art
