#pragma once

#include <QImage>
#include <QSize>

#include <map>
#include <string>

namespace faunapad {

// The larger drawings of one picture ("otter@2x.img", "otter@4x.img" beside "otter.img"),
// read from the current folder only when first asked for, so that a display at the device's
// own size never reads them. Copies share nothing; each reads its drawings anew.
class PictureVariants
{
public:
    // A picture without larger drawings.
    PictureVariants() = default;
    // The drawings of the scrambled picture `scrambledName`, which is `size` pixels large.
    PictureVariants(const std::string &scrambledName, QSize size);

    // The drawing at `scale`, one of PictureVariantScales, in the screen's format: exactly
    // `scale` times the picture's size. A null image when there is none, or when it is
    // broken, too large or of another size: the display then shows the picture itself, and
    // nobody needs to hear why. Each drawing is read at most once.
    const QImage &at(int scale);

    // The largest drawing there is, or a null image when there is none.
    const QImage &sharpest();

private:
    QImage read(int scale) const;

    std::string m_stem; // the scrambled picture's name without its ending; empty for none
    QSize m_size;
    std::map<int, QImage> m_read;
};

} // namespace faunapad
