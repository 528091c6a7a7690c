#pragma once

#include <QString>
#include <QStringList>

namespace faunapad {

// What suggestions need of the device: the keyword box, whether help mode is on, and the list
// of suggestions under the keyword box.
class SuggestionView
{
public:
    virtual ~SuggestionView() = default;

    virtual QString keyword() const = 0;
    virtual void setKeyword(const QString &text) = 0;
    virtual bool helpMode() const = 0;
    // Opens the list with these names, in this order, or replaces the names it shows.
    virtual void showSuggestions(const QStringList &names) = 0;
    virtual void closeSuggestions() = 0;
};

} // namespace faunapad
