#pragma once

#include <QImage>
#include <QSize>

#include <map>
#include <string>
#include <utility>
#include <vector>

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

    // The drawings at `scales`, in that order up to the first that reads, as `at` reads them,
    // with each scale: for reading ahead on another thread, since it touches nothing of this
    // object's but its name and size. `keep` then holds them, so that `at` reads them no more.
    using Drawings = std::vector<std::pair<int, QImage>>;
    Drawings readFirstOf(const std::vector<int> &scales) const;
    void keep(Drawings drawings);

private:
    QImage read(int scale) const;

    std::string m_stem; // the scrambled picture's name without its ending; empty for none
    QSize m_size;
    std::map<int, QImage> m_read;
};

} // namespace faunapad
