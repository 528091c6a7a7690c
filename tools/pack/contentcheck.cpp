/*
 * Checks a content folder of either form by bringing its data file into plain device form in a
 * temporary folder and then checking that copy together with the pictures. inspectContentFolder
 * drives the steps, and one report and one picture checker travel through them, gathering findings
 * and the pictures in use. The order matters: the data file's records come first, then the fixed
 * pictures and the larger drawings, and leftover pictures last. A data file that cannot be read or
 * decoded becomes a finding, while a temporary folder that cannot be made throws.
 */
#include "tools/pack/contentcheck.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/datacheck.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/picturecheck.h"
#include "tools/pack/sourcetext.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

fs::path workingFolderPath(const QTemporaryDir &folder)
{
    // QTemporaryDir does not throw when it fails to make its folder, so the failure has to be
    // asked for before the path is used.
    if (!folder.isValid())
        throw Error(messages::cannotMakeFolderForDecodedFiles(folder.errorString().toStdString()));
    return fs::path(folder.path().toStdString());
}

// The findings of turning a source data file into the device's form.
void reportConversion(const DeviceText &device, const std::string &sourceFile, Findings &findings)
{
    // These findings do not stop the check: the converted bytes are still written and read, so one
    // run also shows the problems in the records.
    if (device.firstLineNotUtf8 > 0)
        addFinding(findings, Severity::Error, sourceFile, device.firstLineNotUtf8,
                   messages::NotUtf8AfterMark);
    for (const UnencodableCharacter &c : device.unencodable)
        addFinding(findings, Severity::Error, sourceFile, c.line,
                   messages::unencodableCharacter(c.column, c.codePoint));
}

// A device data file written with LF line ends, which only a source may have.
void reportLoneLineFeed(const std::string &deviceBytes, const std::string &file, Findings &findings)
{
    // Zero means that no such line was found. Only the first one is reported, so a file written
    // with LF throughout gives one finding instead of one per line.
    if (const long line = firstLoneLineFeed(deviceBytes))
        addFinding(findings, Severity::Error, file, line, messages::LoneLineFeed);
}

// The plain data file to read in the device's form: the source turned into it, or the
// decoded device file.
std::optional<std::string> plainDataFile(const fs::path &folder, ContentForm form,
                                         const fs::path &workFolder, Findings &findings)
{
    // This is the path of the working copy, and the path is what the function returns, not the
    // text.
    const std::string plain = (workFolder / PlainDataFile).string();
    const fs::path file = folder / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile);
    try {
        if (form == ContentForm::Plain) {
            const DeviceText device = toDeviceForm(readFileBytes(file.string(), MaxDataFileSize));
            reportConversion(device, file.string(), findings);
            writeNewFile(plain, device.bytes);
        } else {
            DecodeFile(file.string(), plain, MaxDataFileSize);
            // The finding names the scrambled file the user knows, not the working copy, which is
            // gone after the check.
            reportLoneLineFeed(readFileBytes(plain, MaxDataFileSize), file.string(), findings);
        }
    } catch (const Error &failure) {
        addFinding(findings, Severity::Error, file.string(), 0, failure.what());
        return std::nullopt;
    }
    return plain;
}

void checkFixedPictures(PictureChecker &pictures, ContentReport &report)
{
    for (const FixedPicture &fixed : fixedPictures()) {
        // The stem counts as used even when its picture turns out to have a problem.
        report.usedPictures.insert(fixed.stem);
        const std::string &problem = pictures.examine(fixed.stem).problem;
        if (!problem.empty())
            addFinding(report.findings, Severity::Error, pictures.placeOf(fixed.stem), 0,
                       messages::fixedPictureCannotBeShown(fixed.role, fixed.stem, problem));
    }
}

bool isThere(const fs::path &path)
{
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined counts as absent.
    std::error_code error;
    return fs::exists(path, error);
}

// A folder that is not there, or one of the other form given for this one, is one error that
// says so, instead of one for every file it lacks.
std::optional<Finding> folderOfTheOtherForm(const fs::path &folder, ContentForm form)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return Finding{Severity::Error, folder.string(), 0, messages::NoSuchFolder};
    // The wrong form is reported only when the expected data file is missing and signs of the
    // other form are present. A folder with both data files passes for either form, and an empty
    // one passes here too and fails later, when its data file is read.
    if (form == ContentForm::Scrambled && !isThere(folder / ScrambledDataFile) &&
        (isThere(folder / PlainDataFile) || isThere(folder / PictureFolder)))
        return Finding{Severity::Error, folder.string(), 0,
                       messages::sourceFolderNotDevice(folder.string())};
    if (form == ContentForm::Plain && !isThere(folder / PlainDataFile) &&
        isThere(folder / ScrambledDataFile))
        return Finding{Severity::Error, folder.string(), 0,
                       messages::deviceFolderNotSource(folder.string())};
    return std::nullopt;
}

// Orders the data file's findings by line; what concerns the file as a whole comes first.
void sortByLine(Findings &findings, const std::string &file)
{
    // Findings are matched by the exact path text, so the name given here must be built just as
    // plainDataFile builds it. Findings about other files move behind these and keep their order.
    const auto firstOther =
        std::stable_partition(findings.begin(), findings.end(),
                              [&file](const Finding &finding) { return finding.file == file; });
    std::stable_sort(findings.begin(), firstOther,
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
}

} // namespace

ContentReport inspectContentFolder(const std::string &folder, ContentForm form, const QDate &today)
{
    // The folder is deleted when this object goes out of scope, so it is declared before the
    // picture checker, which is given its path, and outlives it.
    const QTemporaryDir work;
    const fs::path workFolder = workingFolderPath(work);
    const fs::path content(folder);
    ContentReport report;
    if (const std::optional<Finding> wrongForm = folderOfTheOtherForm(content, form)) {
        report.findings.push_back(*wrongForm);
        return report;
    }

    // Kept apart from the report's findings so that the sort by line does not move them behind the
    // data file's; they are put in front afterwards.
    Findings pictureListing;
    PictureChecker pictures(content, form, workFolder, pictureListing);
    const fs::path dataFile =
        content / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile);
    // Stays false when the data file could not be read. Pictures would then look unused merely
    // because no record had named them, so the leftover check is skipped.
    bool wholeBody = false;
    if (const auto plain = plainDataFile(content, form, workFolder, report.findings))
        wholeBody = checkDataFile(dataFile.string(), *plain, pictures, today, report);
    // Sorting happens before the fixed pictures and larger drawings are checked, so their findings
    // stay at the end in the order they are added.
    sortByLine(report.findings, dataFile.string());
    report.findings.insert(report.findings.begin(), pictureListing.begin(), pictureListing.end());
    checkFixedPictures(pictures, report);
    pictures.checkVariants(report);
    // Which pictures are left over is known only once every record has been read.
    if (wholeBody)
        pictures.reportUnused(report, report.findings);
    return report;
}

std::string describeTopicPictures(const ContentReport &report)
{
    return messages::topicPictures(report.topicCount, report.topicsByPictureCount,
                                   report.variantCount);
}

Findings checkContentFolder(const std::string &folder, ContentForm form, const QDate &today)
{
    // Runs the whole inspection and drops the counts, so it takes as long as the full report and
    // throws the same Error.
    return inspectContentFolder(folder, form, today).findings;
}

} // namespace faunapad::pack
