#pragma once

#include "tools/pack/contentcheck.h"

#include <string>

namespace faunapad::pack {

// What `find` and `show` print: the text for standard output, and whether anything was found.
struct Lookup
{
    std::string text;
    bool found = false;
};

// The topics of the folder's data file that mention every one of `words`, as Ctrl+F on the
// device finds them: one line each, in file order, with the name, a dash and a snippet of the
// description around the first hit. Throws Error when the data file cannot be read.
Lookup findInContentFolder(const std::string &folder, ContentForm form, const std::string &words);

// The topic a search for `name` finds on the device (a to z taken as capitals, the first of
// names written twice): its name, its description, and its picture files in order, one a line.
// Throws Error when the data file cannot be read or the topic's record is cut short.
Lookup showTopic(const std::string &folder, ContentForm form, const std::string &name);

} // namespace faunapad::pack
