#pragma once

#include <QSize>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Everything faunapad-pack says about a content folder, in one place. Data from the data file
// (names, picture lines, header fields) is passed as it stands there and quoted here as every
// message quotes data.
namespace faunapad::pack::messages {

// "1 day", "12 days".
std::string dayCount(long long days);

// The data file's header.
std::string headerCutShort(int fieldCount, const std::string &reason);
// "the header has 5 fields before ~ANT on line 6; it needs 10."
std::string fieldsBeforeTopic(int fieldCount, const std::string &topicLine, long line);
std::string headerTookTopicLine(int field, const std::string &topicLine, long line,
                                bool blankLines);
inline const std::string FirstLineNotTopic =
    "The first line after the header is not a topic line (~NAME)";
// " Header field 3 starts after a comma on line 2: ...", added to FirstLineNotTopic.
std::string fieldStartsAfterComma(int field, long line);
inline const std::string NoTopicsAfterHeader = "There are no topics after the header.";

// The valid-until date, header field 1.
inline const std::string ValidUntilComplemented =
    "Header field 1 is a date only with every byte complemented: this data file is scrambled "
    "where plain text belongs, or plain where the device needs it scrambled (faunapad-pack "
    "build scrambles sources, unpack decodes a device folder).";
std::string validUntilEmpty();
std::string validUntilNoSuchDay(const std::string &field);
std::string validUntilShortYear(const std::string &field);
std::string validUntilNotADate(const std::string &field);
// Read in locales only; `localeNames` are those that read it, `isoDate` the date they read.
std::string validUntilNotIso(const std::string &field, const std::vector<std::string> &localeNames,
                             const std::string &isoDate);
std::string validUntilPassed(const std::string &isoDate);
std::string validUntilSoon(const std::string &isoDate, long long days);

// The records.
std::string topicCutShort(const std::string &name, bool pictureLineMissing);
std::string nameAlreadyUsed(const std::string &name, long earlierLine);
std::string topicOutOfOrder(const std::string &name, const std::string &previousName);
std::string nameHasSmallLetters(const std::string &name);
std::string nameHasEdgeSpace(const std::string &name, bool atStart);
std::string pictureNameNotPlain(const std::string &name, const std::string &pictureLine);
// `hint` is a sentence of its own, led by a space, or empty.
std::string topicCannotShowPicture(const std::string &name, const std::string &problem,
                                   const std::string &hint);
std::string topicCannotShowNumberedPicture(const std::string &name, int number,
                                           const std::string &problem);
// Picture `number` of the topic, or its own picture without one.
std::string pictureLargerThanScreen(const std::string &name, std::optional<int> number,
                                    const QSize &size, const QSize &screen);

// The source data file turned into the device's form, and a device data file's line ends.
inline const std::string NotUtf8AfterMark =
    "The file starts with a UTF-8 byte-order mark, but this line is not UTF-8. Save the file as "
    "UTF-8, or as Windows-1252 without the mark.";
std::string unencodableCharacter(long column, char32_t codePoint);
inline const std::string LoneLineFeed =
    "This line holds an LF without a CR before it: the device ends lines only at CR or CR LF, so "
    "it reads the lines that follow as part of this one. Build the device folder from sources "
    "with faunapad-pack build, which writes CR LF.";

// Pictures.
std::string fixedPictureCannotBeShown(const std::string &role, const std::string &stem,
                                      const std::string &problem);
std::string pictureMissing(const std::string &file);
std::string noSuchPicture(const std::string &stem, const std::string &folder);
std::string noPictureFolder();
// `names` as listedNames gives them.
std::string picturesShareName(const std::string &names, const std::string &deviceName);
std::string leaveExtensionOff(const std::string &stem);
std::string differsOnlyInCase(const std::string &names);

// A larger drawing of a picture at `scale` that the device would not show.
std::string drawingCannotBeShown(const std::string &stem, int scale, const std::string &problem);
std::string drawingWrongSize(const std::string &stem, int scale, const QSize &drawn,
                             const QSize &original);
std::string drawingWrongKind(const std::string &stem, int scale, const std::string &drawnFormat,
                             const std::string &originalFormat);

// Why a picture is left over, without the end of the sentence (UnusedInDeviceFolder or
// UnusedInSources).
std::string drawingAtUnusedScale();
std::string drawingOfUnusedPicture(const std::string &stem, int scale);
inline const std::string PictureNotUsed = "No topic and no part of the device uses this picture";
std::string numberedPictureOfNoTopic(const std::string &stem, int number);
std::string pictureBeyondLast(int maxPictureNumber);
std::string pictureAfterGap(const std::string &missingStem);
inline const std::string UnusedInDeviceFolder = ".";
inline const std::string UnusedInSources = "; it is left out of the device folder.";

// Folders and the files in them.
inline const std::string NoSuchFolder = "There is no such folder.";
std::string sourceFolderNotDevice(const std::string &folder);
std::string deviceFolderNotSource(const std::string &folder);
std::string cannotMakeFolderForDecodedFiles(const std::string &reason);
std::string cannotMakeFolderForDataFile(const std::string &reason);
std::string cannotListPictures(const std::string &folder, const std::string &reason);
std::string cannotCreateFolder(const std::string &folder, const std::string &reason);
// `limit` as describeSize gives it.
std::string fileTooLarge(const std::string &file, const std::string &limit);
std::string folderNotEmpty(const std::string &folder);
// `action` as throwSystemError takes it: "create", "create the folder", ...
std::string entryPlanted(const std::string &action, const std::string &entry);
std::string folderReplaced(const std::string &folder);

// Building a device folder from sources and unpacking one.
std::string pictureNameUnusable(const std::string &file);
std::string picturesShareNameInFolder(const std::string &names, const std::string &folder);
std::string dataFileUnshowable(const std::string &file);
std::string dataFileLoneLineFeed(const std::string &file);
std::string pictureInNoFormat(const std::string &file);

// The command line.
extern const char Usage[];
std::string versionLine(const std::string &version);
// "faunapad-pack: TEXT" and a line end, as the tool speaks on standard error.
std::string toolLine(const std::string &text);
// A usage error, followed by where to find the usage.
std::string usageProblem(const std::string &problem);
inline const std::string CommandNeeded = "a command is needed";
std::string unknownCommand(const std::string &command);
// What find and show say when they find nothing.
std::string noTopicMentions(const std::string &words);
std::string noTopicNamed(const std::string &name);
std::string unknownOption(const std::string &option);
std::string takesAFolder(const std::string &command);
std::string takesTwoArguments(const std::string &command);
// find and show: what each takes.
std::string takesAFolderAndWords(const std::string &command);
std::string takesAFolderAndAName(const std::string &command);
inline const std::string NothingBuilt = "nothing was built.";
inline const std::string OutOfMemory = "there is not enough memory for the files.";

// Summaries.
// "50 topics (3 with 1 picture, 43 with 3 pictures), 272 larger drawings"; `topicsByPictureCount`
// maps a count of pictures to the count of topics with that many.
std::string topicPictures(int topicCount, const std::map<int, int> &topicsByPictureCount,
                          int variantCount);
// "8 errors, 12 warnings"
std::string findingCounts(std::size_t errors, std::size_t warnings);
// The summary line after the findings, without the tool's name.
std::string summary(const std::string &topics, const std::string &counts);

// What info shows.
std::string infoText(int topicCount, const std::string &validUntil, const std::string &version,
                     const std::string &pictures);
inline const std::string UnknownValidUntil = "unknown";
inline const std::string NotAPicture = "not a picture";
// "2036-12-31 (3659 days from today)", "(today)" or "(passed 3 days ago)".
std::string validUntilFromToday(const std::string &isoDate, long long days);
std::string validUntilToday(const std::string &isoDate);
std::string validUntilPassedAgo(const std::string &isoDate, long long daysAgo);
// "417 (44 BMP, 129 GIF)": the pictures and how many there are of each format.
std::string picturesByFormat(std::size_t pictureCount, const std::map<std::string, int> &counts);

} // namespace faunapad::pack::messages
