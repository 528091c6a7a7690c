#pragma once

#include "tools/pack/contentcheck.h"

#include <QDate>

#include <string>

namespace faunapad::pack {

// A look inside a content folder: the number of topics, the valid-until date and the days
// left until it, the version text, and the picture files by format, one item a line.
struct ContentInfo
{
    std::string summary;
    Findings errors; // what kept parts of the summary from being known
};

ContentInfo describeContentFolder(const std::string &folder, ContentForm form,
                                  const QDate &today = QDate::currentDate());

} // namespace faunapad::pack
