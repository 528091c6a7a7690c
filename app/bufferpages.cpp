#include "app/bufferpages.h"

#include <QImage>
#include <QPaintDevice>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace faunapad {

namespace {

// Below this a buffer's faults cost less than starting the threads (the window at scale 1 is
// under 1 MB).
constexpr std::size_t SmallestBufferTaken = std::size_t{2} << 20;
// The caller takes the first part as it paints; each thread one of the others.
constexpr int ThreadsTaking = 3;

void takePages(std::uintptr_t begin, std::uintptr_t end)
{
#ifdef MADV_POPULATE_WRITE
    // Fails harmlessly (EINVAL) on kernels before 5.14: the paint then takes the pages itself.
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)end;
#endif
}

} // namespace

BufferPagesAhead::BufferPagesAhead(QPaintDevice *buffer)
{
    if (!buffer || buffer->devType() != QInternal::Image)
        return;
    const auto *image = static_cast<const QImage *>(buffer);
    const auto size = static_cast<std::size_t>(image->sizeInBytes());
    if (size < SmallestBufferTaken)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    // Whole pages inside the buffer only: the bytes around it may belong to something else.
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + size) & ~(page - 1);
    const std::uintptr_t part = ((end - begin) / (ThreadsTaking + 1) + page - 1) & ~(page - 1);
    try {
        for (int k = 1; k <= ThreadsTaking; ++k) {
            const std::uintptr_t from = begin + k * part;
            const std::uintptr_t to = k == ThreadsTaking ? end : from + part;
            if (from < to)
                m_taking.push_back(std::async(std::launch::async, takePages, from, to));
        }
    } catch (const std::system_error &) {
        // No thread to spare: the paint takes the rest of the pages itself.
    }
}

BufferPagesAhead::~BufferPagesAhead()
{
    for (std::future<void> &taking : m_taking)
        taking.wait();
}

} // namespace faunapad
