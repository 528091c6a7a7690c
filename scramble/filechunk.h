#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace faunapad {

// A buffer for reading and writing files in chunks. It starts on a page boundary: measured on
// Linux, the kernel copies file data into a page-aligned buffer several times faster than into
// one with only malloc's alignment. 64 KiB stays in the processor's cache while it is worked on.
// The fuzzing build uses a chunk of a few bytes (FAUNAPAD_FILE_CHUNK_SIZE), so that its short
// inputs cross chunk edges everywhere.
class FileChunk
{
public:
#ifdef FAUNAPAD_FILE_CHUNK_SIZE
    static constexpr std::size_t Size = FAUNAPAD_FILE_CHUNK_SIZE;
#else
    static constexpr std::size_t Size = 64 * 1024;
#endif
    static constexpr std::size_t Alignment = 4096;

    FileChunk()
        : m_bytes(static_cast<unsigned char *>(std::aligned_alloc(Alignment, allocatedSize())))
    {
        if (!m_bytes)
            throw std::bad_alloc();
    }

    unsigned char *data()
    {
        return m_bytes.get();
    }
    const unsigned char *data() const
    {
        return m_bytes.get();
    }
    static constexpr std::size_t size()
    {
        return Size;
    }

private:
    // aligned_alloc wants a whole number of alignments.
    static constexpr std::size_t allocatedSize()
    {
        return (Size + Alignment - 1) / Alignment * Alignment;
    }

    struct Free
    {
        void operator()(unsigned char *bytes) const { std::free(bytes); }
    };
    std::unique_ptr<unsigned char, Free> m_bytes;
};

} // namespace faunapad
