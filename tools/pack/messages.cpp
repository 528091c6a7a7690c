/*
 * Turns the findings of the pack tool into English text: callers pass in the values they have
 * already worked out and get a finished string, or a piece of one, back. Nothing here prints,
 * opens a file or decides whether a problem exists, and the only shared state is constant text.
 * Small helpers in the unnamed namespace supply sentence openings, counts, sizes and lists, so
 * that related messages keep one wording. Some functions return a whole sentence with its full
 * stop and others a piece that begins with a space or has no stop, so check both ends of a string
 * before joining it to another.
 */
#include "tools/pack/messages.h"

#include "data/datareader.h"
#include "data/datatext.h"
#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/sourcetext.h"

namespace faunapad::pack::messages {

namespace {

// Opens a sentence about a topic and leaves the verb to the caller. The name is text from the data
// file, so it goes through quotedDataText, not inQuotes as the names of files do.
std::string theTopic(const std::string &name)
{
    return "The topic " + quotedDataText(name);
}

std::string theTopicName(const std::string &name)
{
    return "The topic name " + quotedDataText(name);
}

// "640 × 480"
std::string sizeText(const QSize &size)
{
    return std::to_string(size.width()) + " \u00d7 " + std::to_string(size.height());
}

// "at 2×", for the larger drawings of a picture.
std::string atScale(int scale)
{
    return "at " + std::to_string(scale) + "\u00d7";
}

// "2× and 4×": the scales the device looks for larger drawings at.
std::string variantScalesText()
{
    // Three scales of 2, 3 and 4 would give "2×, 3× and 4×": the text before the last one is " and
    // ", without a comma. A single scale gets no separator, because the first pass adds none.
    std::string text;
    for (std::size_t i = 0; i < PictureVariantScales.size(); ++i) {
        if (i > 0)
            text += i + 1 == PictureVariantScales.size() ? " and " : ", ";
        text += std::to_string(PictureVariantScales[i]) + "\u00d7";
    }
    return text;
}

// Joins with commas only, with no "and" before the last name. An empty list gives an empty string,
// which validUntilNotIso avoids putting into its sentence.
std::string joinedNames(const std::vector<std::string> &names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : ", ") + names[i];
    return joined;
}

// Adds no full stop: the problem ends the sentence, so it has to bring its own, as the texts of
// pictureMissing and noSuchPicture do.
std::string cannotBeShown(const std::string &subject, const std::string &problem)
{
    return subject + " cannot be shown: " + problem;
}

std::string theDrawing(const std::string &stem, int scale)
{
    return "This drawing of " + inQuotes(stem) + " " + atScale(scale);
}

// Used by versionLine and toolLine only. The usage text and several hints spell the command out
// inside their literals, so a change of name has to be made there as well.
constexpr char ToolName[] = "faunapad-pack";

// "1 error", "2 warnings": the nouns counted here take an s.
std::string counted(long long count, const char *noun)
{
    // Only exactly 1 is singular, so 0 gives "0 errors". The s goes at the end of the whole noun,
    // which lets a phrase such as "larger drawing" be counted too.
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The reason is followed by a full stop here, so it must come without one. The same holds for
// cannotListPictures and cannotCreateFolder.
std::string cannotMakeTemporaryFolder(const std::string &forWhat, const std::string &reason)
{
    return "Cannot make a temporary folder for " + forWhat + ": " + reason + ".";
}

std::string thePicture(const std::string &file)
{
    return "The picture " + inQuotes(file);
}

std::string theDataFile(const std::string &file)
{
    return "The data file " + inQuotes(file);
}

// Ends in "is " so that each message can go straight on with "empty" or the quoted field. These
// two strings are built when the program starts, so the functions that use them must not be called
// from the initializer of a global in another source file.
const std::string ValidUntilIs = "Header field 1, the valid-until date, is ";
const std::string WriteIso = "Write the date as YYYY-MM-DD, such as 2036-12-31.";

} // namespace

std::string dayCount(long long days)
{
    return counted(days, "day");
}

std::string headerCutShort(int fieldCount, const std::string &reason)
{
    // The first sentence is complete by itself. A reason is added after a space as a second
    // sentence, so it needs its own capital and full stop; an empty one leaves no trailing space.
    std::string message = "The header has only " + std::to_string(fieldCount) + " of its " +
                          std::to_string(HeaderFieldCount) + " fields.";
    if (!reason.empty())
        message += " " + reason;
    return message;
}

// Starts with a small letter because headerTookTopicLine places it after a colon. The topic line
// appears without quotes, and it is converted from the data file's text before it is cut, so
// cutForMessage works on the converted form.
std::string fieldsBeforeTopic(int fieldCount, const std::string &topicLine, long line)
{
    return "the header has " + std::to_string(fieldCount) + " fields before " +
           cutForMessage(fromDataText(topicLine).toStdString()) + " on line " +
           std::to_string(line) + "; it needs " + std::to_string(HeaderFieldCount) + ".";
}

std::string headerTookTopicLine(int field, const std::string &topicLine, long line, bool blankLines)
{
    // When the topic line was taken as field 6, five real fields came before it, hence field - 1
    // in the call: "Header field 6 is the topic line ...: the header has 5 fields before ...".
    std::string message = "Header field " + std::to_string(field) + " is the topic line " +
                          quotedDataText(topicLine) + ": " +
                          fieldsBeforeTopic(field - 1, topicLine, line);
    // The advice is added only when the caller saw blank lines, since a writer who left a field
    // empty that way would otherwise not see why the count is short.
    if (blankLines)
        message += " Blank lines are not fields: write \"\" for an empty one.";
    return message;
}

// The leading space lets this follow another message directly. The number is that of the field
// that begins after the comma, not of the one that was split.
std::string fieldStartsAfterComma(int field, long line)
{
    return " Header field " + std::to_string(field) + " starts after a comma on line " +
           std::to_string(line) + ": put a field that holds a comma in double quotes.";
}

std::string validUntilEmpty()
{
    return ValidUntilIs + "empty. " + WriteIso;
}

std::string validUntilNoSuchDay(const std::string &field)
{
    return ValidUntilIs + inQuotes(field) +
           ", written as YYYY-MM-DD, but no calendar has that day.";
}

std::string validUntilShortYear(const std::string &field)
{
    return ValidUntilIs + inQuotes(field) +
           ", whose year has two digits; the device needs all four. " + WriteIso;
}

std::string validUntilNotADate(const std::string &field)
{
    return ValidUntilIs + inQuotes(field) +
           ", which is not a date. Write it as YYYY-MM-DD, such as 2036-12-31.";
}

// Words the date as an apposition, "the valid-until date X, is not written as", so it cannot start
// with ValidUntilIs as the messages around it do.
std::string validUntilNotIso(const std::string &field, const std::vector<std::string> &localeNames,
                             const std::string &isoDate)
{
    // Without locale names the whole parenthesis is dropped, not just its contents. With de_DE and
    // fr_FR it becomes " (such as de_DE, fr_FR)", and its leading space sets it off from "it
    // matches".
    const std::string where =
        localeNames.empty() ? std::string() : " (such as " + joinedNames(localeNames) + ")";
    return "Header field 1, the valid-until date " + inQuotes(field) +
           ", is not written as YYYY-MM-DD: the device reads it only in locales whose date form "
           "it matches" +
           where + ", and refuses to start in all others. Write it as " + isoDate + ".";
}

std::string validUntilPassed(const std::string &isoDate)
{
    return "The valid-until date " + isoDate +
           " has passed: every start of the device will show the warning that the data file is "
           "old.";
}

// Meant for zero or more days: 0 gives "is today" and 1 gives "is in 1 day". A negative count
// would be printed with its minus sign; validUntilPassed has the wording for a date gone by.
std::string validUntilSoon(const std::string &isoDate, long long days)
{
    return "The valid-until date " + isoDate +
           (days == 0 ? " is today" : " is in " + dayCount(days)) +
           ": from the day after it, every start of the device will show the warning that the "
           "data file is old.";
}

// The flag chooses which missing line is named: true for the picture line, false for the
// description line. One call can name only one of them.
std::string topicCutShort(const std::string &name, bool pictureLineMissing)
{
    return theTopic(name) + " is cut short: its " +
           (pictureLineMissing ? "picture" : "description") + " line is missing.";
}

// The line given is that of the earlier topic, the one a search finds, not that of the topic being
// reported.
std::string nameAlreadyUsed(const std::string &name, long earlierLine)
{
    return theTopicName(name) + " is already used on line " + std::to_string(earlierLine) +
           "; a search always finds that one.";
}

std::string topicOutOfOrder(const std::string &name, const std::string &previousName)
{
    return theTopic(name) + " comes after " + quotedDataText(previousName) +
           ", out of alphabetical order; the arrows step through the topics in file order.";
}

std::string nameHasSmallLetters(const std::string &name)
{
    return theTopicName(name) +
           " has letters a to z; a search turns them into capitals in the keyword, so it can "
           "never find this topic.";
}

// Describes one end of the name at a time, so a name with a space at both ends takes two calls.
std::string nameHasEdgeSpace(const std::string &name, bool atStart)
{
    return theTopicName(name) + (atStart ? " begins" : " ends") +
           " with a space, which is part of the name: a search finds it only when the keyword "
           "has the same space.";
}

std::string pictureNameNotPlain(const std::string &name, const std::string &pictureLine)
{
    return theTopic(name) + " names the picture " + quotedDataText(pictureLine) +
           ", which is not a plain file name.";
}

// The hint is joined without a separator, so it has to bring its own leading space, as the texts
// of leaveExtensionOff and differsOnlyInCase do. The problem should be a finished sentence
// whenever a hint follows.
std::string topicCannotShowPicture(const std::string &name, const std::string &problem,
                                   const std::string &hint)
{
    return theTopic(name) + " cannot show its picture: " + problem + hint;
}

std::string topicCannotShowNumberedPicture(const std::string &name, int number,
                                           const std::string &problem)
{
    return theTopic(name) + " cannot show its picture " + std::to_string(number) + ": " + problem;
}

// Only words the finding: the two sizes are not compared here, so the caller must already know
// that the picture is larger.
std::string pictureLargerThanScreen(const std::string &name, std::optional<int> number,
                                    const QSize &size, const QSize &screen)
{
    // Tests whether a number is present, not its value, so even 0 would be named as a numbered
    // picture. With 2 the text reads "has as its picture 2 a picture of ...", without one just
    // "has a picture of ...".
    const std::string which =
        number ? " has as its picture " + std::to_string(*number) + " a picture" : " has a picture";
    return theTopic(name) + which + " of " + sizeText(size) + " pixels, larger than the screen's " +
           sizeText(screen) + ": it covers the parts of the device around the screen.";
}

// The column is printed exactly as passed, so the caller decides where counting starts.
std::string unencodableCharacter(long column, char32_t codePoint)
{
    return "Column " + std::to_string(column) + " holds " + describedCharacter(codePoint) +
           ", which the device cannot show: its text is Windows-1252.";
}

std::string fixedPictureCannotBeShown(const std::string &role, const std::string &stem,
                                      const std::string &problem)
{
    return cannotBeShown("The " + role + " " + inQuotes(stem), problem);
}

std::string pictureMissing(const std::string &file)
{
    return inQuotes(file) + " is missing.";
}

std::string noSuchPicture(const std::string &stem, const std::string &folder)
{
    return "There is no picture " + inQuotes(stem) + " in " + inQuotes(folder) + ".";
}

std::string noPictureFolder()
{
    return "There is no folder " + inQuotes(PictureFolder) + " beside " + inQuotes(PlainDataFile) +
           "; the pictures of a source folder belong in it.";
}

// The names go in without quoting, since they are already a finished list; only the device's file
// name is quoted here. differsOnlyInCase and picturesShareNameInFolder take their names the same
// way.
std::string picturesShareName(const std::string &names, const std::string &deviceName)
{
    return "The pictures " + names + " share one name; the device can hold only one " +
           inQuotes(deviceName) + ".";
}

std::string leaveExtensionOff(const std::string &stem)
{
    return " Leave the extension off the picture line: write " + inQuotes(stem) + ".";
}

// The names begin the sentence after the space, and "it" refers to a picture in the text before,
// so this makes sense only behind another message.
std::string differsOnlyInCase(const std::string &names)
{
    return " " + names +
           " differs from it only in capitals and small letters, which the device tells apart.";
}

std::string drawingCannotBeShown(const std::string &stem, int scale, const std::string &problem)
{
    return cannotBeShown(theDrawing(stem, scale), problem);
}

// Takes the size of the original picture, not the size wanted: multiplying a QSize scales both
// sides, so an original of 320 × 240 at scale 2 asks for exactly 640 × 480. The scale passed must
// be the one the drawing was found under, or the size asked for is wrong.
std::string drawingWrongSize(const std::string &stem, int scale, const QSize &drawn,
                             const QSize &original)
{
    return theDrawing(stem, scale) + " has " + sizeText(drawn) + " pixels; it must have exactly " +
           sizeText(original * scale) + ", " + std::to_string(scale) + " times its picture's " +
           sizeText(original) + ".";
}

// The format names are inserted as they come after a fixed "a", which suits BMP, GIF, JPEG and
// PNG; a name that needs "an" would read wrongly.
std::string drawingWrongKind(const std::string &stem, int scale, const std::string &drawnFormat,
                             const std::string &originalFormat)
{
    return theDrawing(stem, scale) + " is a " + drawnFormat + " picture, but " + inQuotes(stem) +
           " is a " + originalFormat +
           " one: a larger drawing keeps its picture's kind, JPEG for JPEG, and BMP, GIF or PNG "
           "for any of these.";
}

// Takes its list of scales from PictureVariantScales, so the wording follows when that list
// changes.
std::string drawingAtUnusedScale()
{
    return "The device never shows this picture: it looks for larger drawings only " +
           variantScalesText() + " the size of their picture";
}

// The stem is that of the original picture, not of the drawing; the scale is passed separately.
// There is no full stop, because the caller adds one of the two Unused endings.
std::string drawingOfUnusedPicture(const std::string &stem, int scale)
{
    return PictureNotUsed + ": it is the drawing " + atScale(scale) + " of " + inQuotes(stem) +
           ", a picture the device never shows";
}

// Expects the stem without its number: stem "FOX" and number 2 give "it is picture 2 of" followed
// by the quoted FOX.
std::string numberedPictureOfNoTopic(const std::string &stem, int number)
{
    return PictureNotUsed + ": it is picture " + std::to_string(number) + " of " + inQuotes(stem) +
           ", which no topic's picture line names";
}

std::string pictureBeyondLast(int maxPictureNumber)
{
    return "The device never shows this picture: it shows at most " +
           std::to_string(maxPictureNumber) + " pictures of a topic";
}

// Names the first picture missing from the run, not the one left over. If pictures 2 and 4 exist
// but 3 does not, the finding is about 4 and the stem passed is that of 3.
std::string pictureAfterGap(const std::string &missingStem)
{
    return "The device never shows this picture: there is no picture " + inQuotes(missingStem) +
           ", and a topic's pictures end at the first missing number";
}

std::string sourceFolderNotDevice(const std::string &folder)
{
    // The conversion makes sure that the first + has a std::string on one side; two plain
    // character strings cannot be joined with +. deviceFolderNotSource does the same with its file
    // name.
    return "This is a source folder (" + std::string(PlainDataFile) + " and " + PictureFolder +
           "/), not a device folder: check it with \u201cfaunapad-pack check --plain " + folder +
           "\u201d.";
}

std::string deviceFolderNotSource(const std::string &folder)
{
    return "This is a device folder (" + std::string(ScrambledDataFile) +
           " and .img pictures), not a source folder: check it without --plain, as "
           "\u201cfaunapad-pack check " +
           folder + "\u201d.";
}

std::string cannotMakeFolderForDecodedFiles(const std::string &reason)
{
    return cannotMakeTemporaryFolder("the decoded files", reason);
}

std::string cannotMakeFolderForDataFile(const std::string &reason)
{
    return cannotMakeTemporaryFolder("the data file", reason);
}

// The reason has to be a phrase without a final stop, because one is added after it.
std::string cannotListPictures(const std::string &folder, const std::string &reason)
{
    return "Cannot list the pictures in " + inQuotes(folder) + ": " + reason + ".";
}

std::string cannotCreateFolder(const std::string &folder, const std::string &reason)
{
    return "Cannot create the folder " + inQuotes(folder) + ": " + reason + ".";
}

// The limit is text that already carries its unit, and it is placed before the final stop.
std::string fileTooLarge(const std::string &file, const std::string &limit)
{
    return "The file " + inQuotes(file) + " is too large: it may hold at most " + limit + ".";
}

std::string folderNotEmpty(const std::string &folder)
{
    return "The folder " + inQuotes(folder) +
           " already holds files; unpack into a new or empty folder, so that no sources are "
           "overwritten.";
}

// The action is followed directly by the quoted entry, so it must be a verb phrase that reads on
// into a name: "create the folder" gives "Cannot create the folder" and then the entry.
std::string entryPlanted(const std::string &action, const std::string &entry)
{
    return "Cannot " + action + " " + inQuotes(entry) +
           ": something is already there under that name, put there while the tool was writing; "
           "nothing was written through it.";
}

std::string folderReplaced(const std::string &folder)
{
    return "Cannot write into the folder " + inQuotes(folder) +
           ": it was replaced by one of another user's while the tool was writing.";
}

std::string pictureNameUnusable(const std::string &file)
{
    return thePicture(file) + " has no usable name.";
}

std::string picturesShareNameInFolder(const std::string &names, const std::string &folder)
{
    return "The pictures " + names + " in " + inQuotes(folder) +
           " share one name; keep only one of them.";
}

std::string dataFileUnshowable(const std::string &file)
{
    return theDataFile(file) +
           " holds text the device cannot show; check it with faunapad-pack check --plain.";
}

std::string dataFileLoneLineFeed(const std::string &file)
{
    return theDataFile(file) +
           " holds a line feed without a carriage return before it, inside a line; a source file "
           "cannot keep that apart from a line end.";
}

std::string pictureInNoFormat(const std::string &file)
{
    return thePicture(file) + " is in no picture format the device can show.";
}

// A const array at namespace scope is normally private to its source file; the extern declaration
// in the header, included above, is what lets other files link to it. The adjacent literals form
// one string, so each line needs its own \n. The commands, options and exit codes are plain text
// here and must be changed by hand along with the behaviour they describe.
const char Usage[] =
    "Usage: faunapad-pack COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  check --plain SRC   check the sources in SRC (faunapad.txt and pictures/)\n"
    "  build SRC DIR       check the sources in SRC and, when they have no errors,\n"
    "                      make the device folder DIR from them\n"
    "  check DIR           check the device folder DIR (faunapad.dat and the .img pictures)\n"
    "  unpack DIR SRC      turn the device folder DIR back into sources in the new folder SRC\n"
    "  info [--plain] DIR  show the topics, the valid-until date, the version text and the\n"
    "                      pictures by format of a device folder (or, with --plain, sources)\n"
    "  scramble IN OUT     complement every byte of IN into OUT (the same command decodes)\n"
    "  find [--plain] DIR WORDS...\n"
    "                      list the topics whose name or description mention every word, as\n"
    "                      Ctrl+F on the device does: each name with a snippet of its text\n"
    "  show [--plain] DIR NAME\n"
    "                      show the topic a search for NAME finds: its name, its description\n"
    "                      and its picture files, one a line\n"
    "\n"
    "The data file of the sources may be UTF-8 or Windows-1252, with LF or CR LF line ends;\n"
    "build writes it in the device's form, Windows-1252 with CR LF.\n"
    "\n"
    "check and build report each problem on standard error as\n"
    "  FILE:LINE: error: MESSAGE     or     FILE: warning: MESSAGE\n"
    "(no line when the problem concerns a whole file). Warnings do not change the exit code.\n"
    "\n"
    "Options:\n"
    "  --help              show this text\n"
    "  --version           show the version of faunapad-pack\n"
    "\n"
    "Exit status: 0 done, 1 errors found, nothing found or the command failed, 2 wrong usage.\n";

std::string versionLine(const std::string &version)
{
    // The conversion to std::string is needed because a char array and a literal cannot be added
    // to each other.
    return std::string(ToolName) + " " + version + "\n";
}

// Adds the line end itself, so the text must come without one. Texts meant to follow the tool's
// name, such as those of noTopicMentions and unknownCommand, therefore start with a small letter.
std::string toolLine(const std::string &text)
{
    return std::string(ToolName) + ": " + text + "\n";
}

std::string usageProblem(const std::string &problem)
{
    return toolLine(problem) + "\nTry \u201cfaunapad-pack --help\u201d.\n";
}

std::string noTopicMentions(const std::string &words)
{
    return "no topic mentions " + inQuotes(words) + ".";
}

// The name here is what the user asked for, not text from the data file, so it is quoted with
// inQuotes and not through theTopicName.
std::string noTopicNamed(const std::string &name)
{
    return "no topic is named " + inQuotes(name) + ".";
}

std::string unknownCommand(const std::string &command)
{
    return "unknown command \u201c" + command + "\u201d";
}

std::string unknownOption(const std::string &option)
{
    return "unknown option \u201c" + option + "\u201d";
}

// The command's name starts the text and is not quoted, unlike in unknownCommand, where it is
// something the tool did not recognise.
std::string takesAFolder(const std::string &command)
{
    return command + " takes a folder, optionally after --plain";
}

std::string takesTwoArguments(const std::string &command)
{
    return command + " takes two arguments";
}

std::string takesAFolderAndWords(const std::string &command)
{
    return command + " takes a folder and words, optionally after --plain";
}

std::string takesAFolderAndAName(const std::string &command)
{
    return command + " takes a folder and a name, optionally after --plain";
}

// The total and the breakdown are printed as passed and are not checked against each other, so the
// topics in the parenthesis may add up to fewer than the total.
std::string topicPictures(int topicCount, const std::map<int, int> &topicsByPictureCount,
                          int variantCount)
{
    std::string text = counted(topicCount, "topic");
    // Holds what goes before the next entry: it opens the parenthesis for the first and becomes a
    // comma after that. For {1: 3, 3: 43} the loop adds " (3 with 1 picture" and then ", 43 with 3
    // pictures".
    const char *separator = " (";
    // A std::map is walked in rising key order, so the entries run from the fewest pictures to the
    // most.
    for (const auto &[pictures, topics] : topicsByPictureCount) {
        text += separator + std::to_string(topics) + " with " + counted(pictures, "picture");
        separator = ", ";
    }
    // The parenthesis is opened only inside the loop, so it may be closed only when the map had an
    // entry.
    if (!topicsByPictureCount.empty())
        text += ")";
    // With no larger drawings this part is left out entirely instead of saying "0 larger
    // drawings".
    if (variantCount > 0)
        text += ", " + counted(variantCount, "larger drawing");
    return text;
}

std::string findingCounts(std::size_t errors, std::size_t warnings)
{
    return counted(errors, "error") + ", " + counted(warnings, "warning");
}

std::string summary(const std::string &topics, const std::string &counts)
{
    // The "; " is put in only when both parts have text: "3 topics" and "1 error, 0 warnings" give
    // "3 topics; 1 error, 0 warnings.", while either one alone is followed just by the stop. With
    // both empty, only the stop is left.
    return topics + (topics.empty() || counts.empty() ? "" : "; ") + counts + ".";
}

std::string infoText(int topicCount, const std::string &validUntil, const std::string &version,
                     const std::string &pictures)
{
    return "Topics: " + std::to_string(topicCount) + "\n" + "Valid until: " + validUntil + "\n" +
           "Version: " + version + "\n" + "Pictures: " + pictures + "\n";
}

// For a day still to come: 0 would read "0 days from today", which validUntilToday words better.
std::string validUntilFromToday(const std::string &isoDate, long long days)
{
    return isoDate + " (" + dayCount(days) + " from today)";
}

std::string validUntilToday(const std::string &isoDate)
{
    return isoDate + " (today)";
}

// Takes the distance as a positive number. A negative difference from today has to be turned round
// first, or the minus sign shows in the text.
std::string validUntilPassedAgo(const std::string &isoDate, long long daysAgo)
{
    return isoDate + " (passed " + dayCount(daysAgo) + " ago)";
}

std::string picturesByFormat(std::size_t pictureCount, const std::map<std::string, int> &counts)
{
    // The total is passed separately and not summed from the map, so it can be larger than the
    // formats listed.
    std::string text = std::to_string(pictureCount);
    // The formats come out in the map's key order, BMP before GIF. The first opens the
    // parenthesis, which the return closes only if the map was not empty; an empty map gives the
    // bare total.
    for (auto count = counts.begin(); count != counts.end(); ++count)
        text += (count == counts.begin() ? " (" : ", ") + std::to_string(count->second) + " " +
                count->first;
    return counts.empty() ? text : text + ")";
}

} // namespace faunapad::pack::messages
