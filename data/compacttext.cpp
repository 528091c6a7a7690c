#include "data/compacttext.h"

#include "data/datatext.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace faunapad {

namespace {

// The byte the code page writes `c` as, if it has one. Only the C1 range 0x80-0x9F differs
// from Latin-1; a code point of that range stands for itself only where the code page leaves
// its byte undefined.
std::optional<unsigned char> codePageByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return static_cast<unsigned char>(c);
    const std::array<char16_t, 256> &page = dataCodePage();
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        if (page[static_cast<std::size_t>(byte)] == c)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

// `text` in the code page, or nothing when the code page lacks one of its characters.
std::optional<QByteArray> toCodePage(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const std::optional<unsigned char> byte = codePageByte(c.unicode());
        if (!byte)
            return std::nullopt;
        *out++ = static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace

CompactText::CompactText(const QString &text)
{
    if (std::optional<QByteArray> bytes = toCodePage(text)) {
        m_bytes = std::move(*bytes);
    } else {
        m_isBytes = false;
        m_wide = text;
    }
}

CompactText CompactText::fromDataBytes(QByteArray bytes)
{
    CompactText text;
    text.m_bytes = std::move(bytes);
    return text;
}

QString CompactText::mid(int start, int length) const
{
    start = std::clamp(start, 0, size());
    length = std::clamp(length, 0, size() - start);
    if (!m_isBytes)
        return m_wide.mid(start, length);
    return fromDataText(
        std::string_view(m_bytes.constData() + start, static_cast<std::size_t>(length)));
}

void CompactText::prepend(const QString &text)
{
    if (m_isBytes) {
        if (std::optional<QByteArray> bytes = toCodePage(text)) {
            m_bytes.prepend(*bytes);
            return;
        }
        m_wide = toString();
        m_bytes = QByteArray();
        m_isBytes = false;
    }
    m_wide.prepend(text);
}

bool operator==(const CompactText &a, const CompactText &b)
{
    if (a.size() != b.size())
        return false;
    if (a.m_isBytes && b.m_isBytes)
        return a.m_bytes == b.m_bytes;
    if (!a.m_isBytes && !b.m_isBytes)
        return a.m_wide == b.m_wide;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace faunapad
