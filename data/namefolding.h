#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace faunapad {

// Text as suggestions compare it with topic names: every letter in capitals and without its
// accents, so é, É and e fold alike. One folded character stands for each character of the
// text; a data-file byte always folds to exactly one.
using FoldedText = std::u32string;

// What the user typed, folded.
FoldedText foldTypedText(const QString &typed);

// The folded character of every byte of the data file's code page.
using ByteFolding = std::array<char32_t, 256>;
const ByteFolding &dataByteFolding();

// True when `name`, the data file's bytes, begins with `prefix` once folded.
bool startsWithFolded(std::string_view name, const FoldedText &prefix);

} // namespace faunapad
