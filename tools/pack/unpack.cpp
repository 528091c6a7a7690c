#include "tools/pack/unpack.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/pictureformat.h"
#include "tools/pack/sourcetext.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

struct UnpackedPicture
{
    fs::path scrambled;
    std::string sourceName; // "<stem>.<extension>"
};

void refuseFolderWithFiles(const fs::path &folder)
{
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_empty(folder, error))
        throw Error("The folder " + inQuotes(folder.string()) +
                    " already holds files; unpack into a new or empty folder, so that no "
                    "sources are overwritten.");
}

std::string decodedBytes(const fs::path &scrambled)
{
    std::string bytes = readFileBytes(scrambled.string());
    complementBytes(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    return bytes;
}

std::string sourceDataText(const fs::path &scrambled)
{
    const std::optional<std::string> source = toSourceForm(decodedBytes(scrambled));
    if (!source)
        throw Error("The data file " + inQuotes(scrambled.string()) +
                    " holds a line feed without a carriage return before it, inside a line; "
                    "a source file cannot keep that apart from a line end.");
    return *source;
}

UnpackedPicture unpackedPicture(const fs::path &scrambled)
{
    const std::string stem = scrambled.stem().string();
    const std::string format = pictureFormatOf(decodedBytes(scrambled));
    if (format.empty())
        throw Error("The picture " + inQuotes(scrambled.string()) +
                    " is in no picture format the device can show.");
    const std::string name = stem + "." + extensionFor(format);
    if (!isPlainFileName(stem) || !isPlainFileName(name))
        throw Error("The picture " + inQuotes(scrambled.string()) + " has no usable name.");
    return {scrambled, name};
}

// Every scrambled picture of the device folder, in name order, with the name it gets.
std::vector<UnpackedPicture> picturesToUnpack(const fs::path &device)
{
    std::vector<UnpackedPicture> pictures;
    for (const auto &[stem, files] : scrambledPicturesByStem(device))
        pictures.push_back(unpackedPicture(files.front()));
    return pictures;
}

} // namespace

void unpackContentFolder(const std::string &deviceFolder, const std::string &sourceFolder)
{
    const fs::path device(deviceFolder);
    const fs::path source(sourceFolder);
    refuseFolderWithFiles(source);
    const std::string dataText = sourceDataText(device / ScrambledDataFile);
    const std::vector<UnpackedPicture> pictures = picturesToUnpack(device);

    createFolder((source / PictureFolder).string());
    writeFileBytes((source / PlainDataFile).string(), dataText);
    for (const UnpackedPicture &picture : pictures)
        DecodeFile(picture.scrambled.string(),
                   (source / PictureFolder / picture.sourceName).string());
}

} // namespace faunapad::pack
