#include "pack.h"

#include "contentcheck.h"
#include "contentfolder.h"
#include "decodefile.h"
#include "error.h"
#include "filename.h"
#include "workingfiles.h"

#include <filesystem>
#include <system_error>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// One scrambled "<stem>.img" per stem: two formats of one picture would overwrite each other.
void refuseSharedNames(const PicturesByStem &pictures)
{
    for (const auto &[stem, files] : pictures) {
        if (!isPlainFileName(stem + PictureFileEnding))
            throw Error("The picture " + inQuotes(files.front().string()) + " has no usable name.");
        if (files.size() > 1)
            throw Error("The pictures " + listedNames(files) + " in " +
                        inQuotes(files.front().parent_path().string()) +
                        " share one name; keep only one of them.");
    }
}

void createFolder(const fs::path &folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw Error("Cannot create the folder " + inQuotes(folder.string()) + ": " +
                    error.message() + ".");
}

} // namespace

void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder)
{
    const fs::path source(sourceFolder);
    const fs::path device(deviceFolder);
    const PicturesByStem pictures = plainPicturesByStem(source / PictureFolder);
    refuseSharedNames(pictures);
    createFolder(device);

    DecodeFile((source / PlainDataFile).string(), (device / ScrambledDataFile).string());
    for (const auto &[stem, files] : pictures)
        DecodeFile(files.front().string(), (device / (stem + PictureFileEnding)).string());
}

Findings checkAndBuildContentFolder(const std::string &sourceFolder,
                                    const std::string &deviceFolder)
{
    Findings findings = checkContentFolder(sourceFolder, ContentForm::Plain);
    if (!hasErrors(findings))
        buildContentFolder(sourceFolder, deviceFolder);
    return findings;
}

} // namespace faunapad::pack
