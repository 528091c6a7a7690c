#pragma once

#include <cstddef>
#include <cstdint>

namespace faunapad::fuzz {

// Harnesses for our own parsing, each called with arbitrary bytes, by libFuzzer or by the
// test that replays the committed corpus. An input the program refuses with a message is
// handled; a crash, a sanitizer report or a broken invariant (reported, then abort) is a
// fault. The two file harnesses write their input into the current folder.

// The field and line reader: the first byte chooses the order of field, line, header and
// skip reads, the rest is the file.
void readFieldsAndLines(const std::uint8_t *data, std::size_t size);

// The bytes as the working data file, read the way start-up, the Version and Chart buttons,
// a search, a step and the topic list read it.
void passOverWorkingData(const std::uint8_t *data, std::size_t size);

// The check on picture names from the data file.
void checkPlainFileName(const std::uint8_t *data, std::size_t size);

// The bytes as a picture file, loaded the way the device loads every picture, with its
// limits on file size, side length and JPEG scans.
void loadPictureBytes(const std::uint8_t *data, std::size_t size);

// The bytes as data-file text: turned into screen text, quoted for a message, and back.
void convertCodePage(const std::uint8_t *data, std::size_t size);

} // namespace faunapad::fuzz
