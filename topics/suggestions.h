#pragma once

#include <QString>
#include <QStringList>

namespace faunapad {

class SuggestionView;

// The topic names that begin with `typed`, compared with every letter in capitals and without
// accents, in file order and each once. Reads the working data file from its first byte;
// throws Error when it cannot.
QStringList suggestionsFor(const QString &typed);

// After the user has edited the keyword box: offers the names that begin with what is typed,
// or closes the list when there are none, the box is empty, help mode is on or the data file
// cannot be read. A failure is not reported: the next search reports it.
void suggestTopicNames(SuggestionView &view);

// Puts the chosen name into the keyword box and closes the list; it does not search.
void chooseSuggestion(SuggestionView &view, const QString &name);

} // namespace faunapad
