#pragma once

#include <QString>

#include <exception>

// Everything the device itself says, in one place: its notices, what the text pane shows
// besides the data file's own text, and how a failure is put into words. The help texts are the
// help table's (help/helptable.cpp); what went wrong with a file is said by the layer that
// read it (scramble/, data/, topics/) and passed on here.
namespace faunapad::messages {

// The program's name as the command line and its messages write it, and the device's name,
// which message boxes carry as their title; the folders where the device remembers what it
// keeps are named after both.
inline const QString ProgramName = QStringLiteral("faunapad");
inline const QString DeviceName = QStringLiteral("Faunapad");

// Start-up.
inline const QString StartNotice =
    QStringLiteral("Click light blue button to exit Faunapad when you're done.");
inline const QString OldDataNotice =
    QStringLiteral("This datafile is old. Download the new datafile at ");
// Where new data files are published.
inline const QString DataFilePage = QStringLiteral("https://faunapad.example.org/datafiles/");

// The buttons.
inline const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");
inline const QString NoSuchTopic = QStringLiteral("No such topic.");
inline const QString HelpTurnedOn =
    QStringLiteral("Click on a button, screen, or other object to learn more about it. To quit "
                   "help, click the 'Help' button again.");
inline const QString HelpTurnedOff = QStringLiteral("You have turned off Help.");

// The lists of favourites and of recent topics.
inline const QString NoFavourites =
    QStringLiteral("You have no favourites yet. Press Ctrl+D to add the topic on the screen.");
inline const QString NoRecentTopics = QStringLiteral("You have not looked at any topics yet.");
// After a favourite the data file no longer holds.
inline const QString NotInThisFaunapad = QStringLiteral(" (not in this faunapad)");

// The favourites command in menus while the topic on display is a favourite (otherwise the
// command's own text, "Add to Favourites").
inline const QString RemoveFromFavourites = QStringLiteral("Remove from Favourites");
// What screen readers hear of the favourite light: "GLIMMOX is one of your favourites.", or
// that the topic on display is not, or that no topic is on display.
QString favouriteMark(bool favourite, const QString &topic);
// What a find shows above the topics it found ("3 topics mention “stripe”:"), and instead of
// them when it found none; the words as typed, with their spacing made plain.
QString findHeading(int count, const QString &query);
QString nothingFound(const QString &query);

// Where the display is among a topic's pictures: "Picture 2 of 3", or an empty text when the
// topic has one picture or none of its pictures is shown.
QString picturePosition(int number, int count);

// A failure in words: the lower layers' own message for their errors, a plain sentence for
// running out of memory and for anything unexpected.
inline const QString OutOfMemory = QStringLiteral("There is not enough memory to finish this.");
QString failureMessage(const std::exception &failure);

// The working data file could not be removed at power-off.
QString cannotRemoveWorkingFile();

} // namespace faunapad::messages
