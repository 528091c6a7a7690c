#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace faunapad::pack {

// How a source data file was written. The device reads only Windows-1252 with CR LF line
// ends; authors may also write UTF-8 (with or without a byte-order mark) and LF line ends.
enum class SourceEncoding { Windows1252, Utf8 };

// A character of a UTF-8 source that Windows-1252 cannot hold, at its 1-based line and
// column (counted in characters).
struct UnencodableCharacter
{
    long line;
    long column;
    char32_t codePoint;
};

// The device's form of a source data file.
struct DeviceText
{
    std::string bytes; // Windows-1252, every LF line end written as CR LF
    SourceEncoding encoding = SourceEncoding::Windows1252;
    // Written as "?" in `bytes`.
    std::vector<UnencodableCharacter> unencodable;
    // Set when the file starts with a UTF-8 byte-order mark but this line is not UTF-8.
    long firstLineNotUtf8 = 0;
};

// Turns the bytes of a source data file into the device's form. A file that starts with a
// UTF-8 byte-order mark, or is valid UTF-8 and holds non-ASCII text, is read as UTF-8;
// anything else as Windows-1252, whose bytes stay as they are. A lone LF becomes CR LF; CR LF
// and a lone CR stay, so every line keeps its number.
DeviceText toDeviceForm(std::string_view source);

// A source form of the device's data file bytes that toDeviceForm turns back into exactly
// those bytes: the bytes themselves, or, where they would be read as UTF-8, the same text in
// UTF-8 behind a byte-order mark. std::nullopt when no source can give them back (a lone LF
// inside a line, which a source file cannot keep apart from a line end).
std::optional<std::string> toSourceForm(std::string_view deviceBytes);

// The 1-based line, as the device counts lines (ended by CR LF or a lone CR), that holds the
// first LF without a CR before it; 0 when there is none. The device takes such an LF as part
// of the line, so a file with LF line ends reads as one long line.
long firstLoneLineFeed(std::string_view deviceBytes);

// "U+00E9" and the character itself in quotes, for messages.
std::string describedCharacter(char32_t codePoint);

} // namespace faunapad::pack
