/*
 * Sums up a content folder as text. The folder is inspected first, which gives the topic count,
 * date and version; then the start of each picture file is read to sort the files by format. A
 * failure along the way does not stop the summary: it is added to the errors, and the part
 * concerned shows as unknown or is left out of the count.
 */
#include "tools/pack/info.h"

#include "data/datatext.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/pictureformat.h"
#include "tools/pack/validuntil.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// A stem may have several files, and each of them is listed and counted.
std::vector<fs::path> pictureFiles(const fs::path &folder, ContentForm form)
{
    const PicturesByStem pictures = form == ContentForm::Plain
                                        ? plainPicturesByStem(folder / PictureFolder)
                                        : scrambledPicturesByStem(folder);
    std::vector<fs::path> files;
    for (const auto &[stem, group] : pictures)
        files.insert(files.end(), group.begin(), group.end());
    return files;
}

// The start of a picture, enough to tell its format.
std::string plainStart(const fs::path &file, ContentForm form)
{
    std::string bytes = readFileStart(file.string(), PictureFormatProbeSize);
    // Scrambled files hold complemented bytes, which must be turned back before the format can be
    // told.
    if (form == ContentForm::Scrambled)
        complementBytes(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    return bytes;
}

// "52 (15 BMP, 16 GIF, 15 JPEG, 6 PNG)"
std::string picturesByFormat(const fs::path &folder, ContentForm form, Findings &errors)
{
    std::map<std::string, int> counts;
    std::vector<fs::path> files;
    try {
        // If the listing fails, `files` stays empty and the summary gives a total of 0 beside the
        // error.
        files = pictureFiles(folder, form);
    } catch (const Error &failure) {
        errors.push_back({Severity::Error, folder.string(), 0, failure.what()});
    }
    for (const fs::path &file : files) {
        std::string format;
        try {
            format = pictureFormatOf(plainStart(file, form));
        } catch (const Error &failure) {
            errors.push_back({Severity::Error, file.string(), 0, failure.what()});
        }
        // A file that could not be read has an empty format and is counted here too, so the counts
        // add up to the number of files.
        ++counts[format.empty() ? messages::NotAPicture
                                : QString::fromStdString(format).toUpper().toStdString()];
    }
    return messages::picturesByFormat(files.size(), counts);
}

} // namespace

ContentInfo describeContentFolder(const std::string &folder, ContentForm form, const QDate &today)
{
    const ContentReport report = inspectContentFolder(folder, form, today);
    ContentInfo info;
    // Warnings are dropped, as they keep nothing out of the summary.
    std::copy_if(report.findings.begin(), report.findings.end(), std::back_inserter(info.errors),
                 [](const Finding &finding) { return finding.severity == Severity::Error; });
    const std::string validUntil = report.validUntil
                                       ? describedValidUntil(*report.validUntil, today)
                                       : messages::UnknownValidUntil;
    const std::string version = fromDataText(report.versionText).toStdString();
    // Appends to info.errors, so picture errors come after those of the inspection.
    const std::string pictures = picturesByFormat(fs::path(folder), form, info.errors);
    info.summary = messages::infoText(report.topicCount, validUntil, version, pictures);
    return info;
}

} // namespace faunapad::pack
