#include "data/namefolding.h"

#include "data/datatext.h"

#include <array>

namespace faunapad {

namespace {

// Decomposes each character, drops its accents (combining marks) and takes the capital of
// what is left.
void appendFolded(FoldedText &folded, const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (const char32_t c : decomposed.toUcs4()) {
        if (!QChar::isMark(c))
            folded.push_back(QChar::toUpper(c));
    }
}

} // namespace

// Worked out once from the same folding as typed text gets.
const ByteFolding &dataByteFolding()
{
    static const ByteFolding table = [] {
        ByteFolding folding{};
        for (std::size_t byte = 0; byte < folding.size(); ++byte) {
            const char text[] = {static_cast<char>(byte)};
            const QString character = fromDataText(std::string_view(text, 1));
            FoldedText folded;
            appendFolded(folded, character);
            folding[byte] = folded.size() == 1 ? folded.front() : character.front().unicode();
        }
        return folding;
    }();
    return table;
}

FoldedText foldTypedText(const QString &typed)
{
    FoldedText folded;
    appendFolded(folded, typed);
    return folded;
}

bool startsWithFolded(std::string_view name, const FoldedText &prefix)
{
    if (name.size() < prefix.size())
        return false;
    const ByteFolding &folding = dataByteFolding();
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (folding[static_cast<unsigned char>(name[i])] != prefix[i])
            return false;
    }
    return true;
}

} // namespace faunapad
