/*
 * Turns checked plain sources into the device's folder. The used pictures are picked out, name
 * clashes are refused, and the data text is converted, all before the device folder is created, so
 * a refusal leaves nothing behind. The converted text goes through a temporary folder because
 * DecodeFile works from file to file; the function that decodes scrambled pictures for the check
 * does the scrambling here.
 */
#include "tools/pack/pack.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentcheck.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/sourcetext.h"

#include <QTemporaryDir>

#include <filesystem>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// One scrambled "<stem>.img" per stem: two formats of one picture would overwrite each other.
void refuseSharedNames(const PicturesByStem &pictures)
{
    for (const auto &[stem, files] : pictures) {
        if (!isPlainFileName(stem + PictureFileEnding))
            throw Error(messages::pictureNameUnusable(files.front().string()));
        if (files.size() > 1)
            throw Error(messages::picturesShareNameInFolder(listedNames(files),
                                                            files.front().parent_path().string()));
    }
}

// The source data file in the device's form.
std::string deviceDataText(const fs::path &sourceFile)
{
    // toDeviceForm records bad lines and characters instead of throwing, so both records must be
    // looked at before its bytes are used.
    const DeviceText device = toDeviceForm(readFileBytes(sourceFile.string(), MaxDataFileSize));
    if (device.firstLineNotUtf8 > 0 || !device.unencodable.empty())
        throw Error(messages::dataFileUnshowable(sourceFile.string()));
    return device.bytes;
}

// Runs before refuseSharedNames, so two formats of a picture that nothing uses do not stop the
// build. erase returns the next element, which keeps the loop valid.
PicturesByStem usedOnly(PicturesByStem pictures, const std::set<std::string> &used)
{
    for (auto picture = pictures.begin(); picture != pictures.end();) {
        if (isUsedPicture(picture->first, used))
            ++picture;
        else
            picture = pictures.erase(picture);
    }
    return pictures;
}

} // namespace

void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder,
                        const std::set<std::string> &usedPictures)
{
    const fs::path source(sourceFolder);
    const fs::path device(deviceFolder);
    const PicturesByStem pictures =
        usedOnly(plainPicturesByStem(source / PictureFolder), usedPictures);
    refuseSharedNames(pictures);
    const std::string dataText = deviceDataText(source / PlainDataFile);

    // The folder is deleted when `work` goes out of scope, also when a later step throws.
    const QTemporaryDir work;
    if (!work.isValid())
        throw Error(messages::cannotMakeFolderForDataFile(work.errorString().toStdString()));
    const std::string plain = work.filePath(QLatin1String(PlainDataFile)).toStdString();
    writeNewFile(plain, dataText);

    createFolder(device.string());
    DecodeFile(plain, (device / ScrambledDataFile).string());
    // After refuseSharedNames each stem has one file, so front() leaves none out. The size limit
    // follows the scale in the stem, so a larger drawing may take more bytes.
    for (const auto &[stem, files] : pictures)
        DecodeFile(files.front().string(), (device / (stem + PictureFileEnding)).string(),
                   maxPictureFileSizeAt(pictureScaleOf(stem)));
}

ContentReport checkAndBuildContentFolder(const std::string &sourceFolder,
                                         const std::string &deviceFolder)
{
    // The build takes the used pictures from this same report, so pictures and larger drawings
    // that the check left out are not packed. With an error the device folder is not touched.
    ContentReport report = inspectContentFolder(sourceFolder, ContentForm::Plain);
    if (!hasErrors(report.findings))
        buildContentFolder(sourceFolder, deviceFolder, report.usedPictures);
    return report;
}

} // namespace faunapad::pack
