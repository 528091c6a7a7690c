#pragma once

namespace faunapad {

// Lets screen readers reach the text pane as read-only multi-line text, with Qt's accessible
// text interface over its whole text. Installing it more than once does nothing more.
void installTextPaneAccessibility();

} // namespace faunapad
