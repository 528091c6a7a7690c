#include "scramble/jpegscans.h"

namespace faunapad {

namespace {

constexpr unsigned char MarkerPrefix = 0xFF;
constexpr unsigned char FirstFrame = 0xC0;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char EndOfImage = 0xD9;
constexpr unsigned char StartOfScan = 0xDA;
constexpr unsigned char FirstRestart = 0xD0;
constexpr unsigned char LastRestart = 0xD7;

class MarkerWalk
{
public:
    explicit MarkerWalk(std::string_view bytes)
        : m_bytes(bytes)
    {}

    // The code of the next marker; 0 at the end. As the decoder does, bytes that are no
    // marker are skipped (a stuffed zero, 0xFF 0x00, among them), and so are fill bytes.
    unsigned char nextMarker()
    {
        for (;;) {
            while (m_at < m_bytes.size() && byteAt(m_at) != MarkerPrefix)
                ++m_at;
            while (m_at < m_bytes.size() && byteAt(m_at) == MarkerPrefix)
                ++m_at;
            if (m_at >= m_bytes.size())
                return 0;
            const unsigned char code = byteAt(m_at++);
            if (code != 0)
                return code;
        }
    }

    // Skips a marker segment's length field and payload; false if it runs past the end. A
    // length below 2, which cannot even cover itself, skips only the length field: the
    // decoder passes over comments and application segments that way and reads on.
    bool skipSegment()
    {
        if (m_at + 2 > m_bytes.size())
            return false;
        const std::size_t length = std::size_t{byteAt(m_at)} << 8 | byteAt(m_at + 1);
        const std::size_t skipped = length < 2 ? 2 : length;
        if (m_at + skipped > m_bytes.size())
            return false;
        m_at += skipped;
        return true;
    }

    // Skips entropy-coded data up to the next marker that is not a restart marker or a
    // stuffed zero byte.
    void skipScanData()
    {
        for (; m_at + 1 < m_bytes.size(); ++m_at) {
            if (byteAt(m_at) != MarkerPrefix)
                continue;
            const unsigned char next = byteAt(m_at + 1);
            const bool restart = next >= FirstRestart && next <= LastRestart;
            if (next != 0 && next != MarkerPrefix && !restart)
                return;
        }
        m_at = m_bytes.size();
    }

private:
    unsigned char byteAt(std::size_t at) const
    {
        return at < m_bytes.size() ? static_cast<unsigned char>(m_bytes[at]) : 0;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Markers without a segment to skip. The reserved codes below the first frame marker count
// among them: between segments they end decoding, but met in a scan while the decoder looks
// for a restart marker they are passed over to the next marker, bytes that look like a length
// included, so the walk must not skip a length there.
bool standsAlone(unsigned char marker)
{
    return marker < FirstFrame || marker == StartOfImage ||
           (marker >= FirstRestart && marker <= LastRestart);
}

} // namespace

bool looksLikeJpeg(std::string_view bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == MarkerPrefix &&
           static_cast<unsigned char>(bytes[1]) == StartOfImage;
}

std::size_t countJpegScans(std::string_view bytes, std::size_t stopAfter)
{
    if (!looksLikeJpeg(bytes))
        return 0;
    MarkerWalk walk(bytes);
    std::size_t scans = 0;
    for (unsigned char marker = walk.nextMarker(); marker != 0 && marker != EndOfImage;
         marker = walk.nextMarker()) {
        if (standsAlone(marker))
            continue;
        if (!walk.skipSegment())
            break;
        if (marker == StartOfScan) {
            if (++scans > stopAfter)
                break;
            walk.skipScanData();
        }
    }
    return scans;
}

} // namespace faunapad
