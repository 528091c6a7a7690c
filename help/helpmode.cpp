/*
 * Switches help mode and shows help entries by passing table texts and pictures to a HelpView,
 * which holds all the state.
 */
#include "help/helpmode.h"

#include "help/helptable.h"
#include "help/helpview.h"
#include "scramble/showpicture.h"

namespace faunapad {

namespace {

QString fromAscii(std::string_view text)
{
    // The length is passed along because a string_view need not end in a NUL.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void toggleHelpMode(HelpView &view)
{
    // Read once before setHelpMode changes it, so text, mode and pointer follow the same answer.
    const bool turningOn = !view.helpMode();
    view.setOutputText(turningOn ? QStringLiteral("Click on a button, screen, or other object to "
                                                  "learn more about it. To quit help, click the "
                                                  "'Help' button again.")
                                 : QStringLiteral("You have turned off Help."));
    view.setHelpMode(turningOn);
    view.setHelpPointer(turningOn);
}

void ShowHelp(HelpView &view, std::string_view key)
{
    view.setBusyLight(true);
    if (const HelpEntry *entry = findHelp(key)) {
        view.setOutputText(fromAscii(entry->text));
        if (!entry->picture.empty())
            ShowPicture(std::string(entry->picture), view.pictureDisplay());
    }
    view.setBusyLight(false);
}

QString helpText(std::string_view key)
{
    // An unknown key gives nullptr, which must be tested before the text is read.
    const HelpEntry *entry = findHelp(key);
    return entry ? fromAscii(entry->text) : QString();
}

} // namespace faunapad
