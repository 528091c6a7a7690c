#pragma once

#include <future>
#include <vector>

class QPaintDevice;

namespace faunapad {

// Takes the pages of a window buffer that has just been made on a few threads, while the caller
// paints into it from the top, and waits for them when it goes. A new buffer's pages are taken
// one write fault at a time by whoever writes first: at screen scale 4 the window's buffer is
// 12 MB, and those faults cost its first frame several milliseconds on one thread. The pages'
// contents are left as they are. Buffers too small to gain from threads, buffers that are not
// images in memory and systems that cannot take pages ahead are left to the paint.
class BufferPagesAhead
{
public:
    explicit BufferPagesAhead(QPaintDevice *buffer);
    ~BufferPagesAhead();

    BufferPagesAhead(const BufferPagesAhead &) = delete;
    BufferPagesAhead &operator=(const BufferPagesAhead &) = delete;

private:
    std::vector<std::future<void>> m_taking;
};

} // namespace faunapad
