#include "topics/suggestions.h"

#include "data/datatext.h"
#include "data/namefolding.h"
#include "data/workingdata.h"
#include "topics/suggestionview.h"
#include "topics/topicreading.h"

#include <exception>

namespace faunapad {

QStringList suggestionsFor(const QString &typed)
{
    const FoldedText prefix = foldTypedText(typed);
    // Text of accents alone folds to nothing, and nothing is a prefix of every name.
    if (prefix.empty())
        return {};
    DataReader data = openWorkingData();
    data.skipHeader();
    const std::vector<std::string> names = topicNamesStartingWith(data, prefix);
    data.close();

    QStringList shown;
    shown.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string &name : names)
        shown.append(fromDataText(name));
    return shown;
}

void suggestTopicNames(SuggestionView &view)
{
    if (view.helpMode())
        return view.closeSuggestions();
    QStringList names;
    try {
        names = suggestionsFor(view.keyword());
    } catch (const std::exception &) {
        // Suggestions only help with typing; the search that follows reports the file.
    }
    if (names.isEmpty())
        view.closeSuggestions();
    else
        view.showSuggestions(names);
}

void chooseSuggestion(SuggestionView &view, const QString &name)
{
    view.setKeyword(name);
    view.closeSuggestions();
}

} // namespace faunapad
