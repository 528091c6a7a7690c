#pragma once

#include <QString>

#include <string_view>

namespace faunapad {

class HelpView;

// Switches help mode on or off, with its text and pointer.
void toggleHelpMode(HelpView &view);

// Shows the help entry `key`: its text, then its picture where it has one. A key that is not
// in the help table shows nothing. The busy light is lit meanwhile.
void ShowHelp(HelpView &view, std::string_view key);

// The text that help mode shows for `key`, or an empty text when the help table has no entry.
QString helpText(std::string_view key);

} // namespace faunapad
