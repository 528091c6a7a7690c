#pragma once

#include <QString>

namespace faunapad {

class Form1;

// Searches `name` on the device exactly as if the user had typed it into the keyword box,
// replacing what the box held, and clicked the orange button.
void searchAsTyped(Form1 &window, const QString &name);

} // namespace faunapad
