#pragma once

#include "tools/pack/finding.h"

#include <QDate>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace faunapad::pack {

// Scrambled: a device folder ("faunapad.dat" and "<stem>.img" pictures). Plain: a source
// folder ("faunapad.txt" and "pictures/<stem>.<format>").
enum class ContentForm { Scrambled, Plain };

// What a check found out about a content folder besides its problems.
struct ContentReport
{
    Findings findings;
    // The stems of the pictures the device can show: the topics' own, their numbered further
    // pictures, the fixed pictures, and the larger drawings of all of them ("ant@2x"). Only
    // these are built into a device folder.
    std::set<std::string> usedPictures;
    // How many pictures the device shows of each topic picture, by the stem a picture line
    // names: 1 and the numbered ones that follow it without a gap.
    std::map<std::string, int> pictureCounts;
    // How many larger drawings of the pictures the device shows fit their pictures.
    int variantCount = 0;
    // How many topics have 1, 2, 3, ... pictures.
    std::map<int, int> topicsByPictureCount;
    int topicCount = 0;
    std::optional<QDate> validUntil;
    std::string versionText; // header field 4, as the data file's bytes
};

// Reads a content folder as the device would and reports every problem found, in the order
// of the data file, then the fixed pictures, then the larger drawings that do not fit their
// pictures (in size or kind), then the pictures nothing uses. Errors stop the
// device or show something wrong; warnings are things a user would not want, such as topics
// a search cannot reach or a valid-until date that has passed by `today`. A source data file
// may be UTF-8 or Windows-1252 with CR LF or LF line ends; it is checked in the device's form.
// Pictures are loaded with the device's own loader; scrambled files are decoded into a
// private temporary folder first. Throws Error only when no temporary folder can be made.
ContentReport inspectContentFolder(const std::string &folder, ContentForm form,
                                   const QDate &today = QDate::currentDate());

// "3 topics (2 with 1 picture, 1 with 3 pictures), 8 larger drawings": how many topics there
// are, how many pictures each has and how many of the pictures come drawn larger, for the
// summary of a check.
std::string describeTopicPictures(const ContentReport &report);

// The findings of inspectContentFolder.
Findings checkContentFolder(const std::string &folder, ContentForm form,
                            const QDate &today = QDate::currentDate());

} // namespace faunapad::pack
