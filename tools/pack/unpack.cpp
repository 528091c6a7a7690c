/*
 * Decodes a device folder into a new source folder. The data text is converted first, and each
 * picture's format and new name are settled from its first bytes. Only then is the target opened,
 * so a data file or picture refused by these steps leaves no target behind. The pictures are read
 * again, whole, when they are written.
 */
#include "tools/pack/unpack.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/newfolder.h"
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

std::string complemented(std::string bytes)
{
    // Complementing is its own inverse, 41 becoming BE and BE becoming 41, so the same step
    // scrambles and decodes.
    complementBytes(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size());
    return bytes;
}

std::string sourceDataText(const fs::path &scrambled)
{
    const std::optional<std::string> source =
        toSourceForm(complemented(readFileBytes(scrambled.string(), MaxDataFileSize)));
    // No value means a line feed inside a line, which a source file cannot express.
    if (!source)
        throw Error(messages::dataFileLoneLineFeed(scrambled.string()));
    return *source;
}

UnpackedPicture unpackedPicture(const fs::path &scrambled)
{
    const std::string stem = scrambled.stem().string();
    const std::string format =
        pictureFormatOf(complemented(readFileStart(scrambled.string(), PictureFormatProbeSize)));
    if (format.empty())
        throw Error(messages::pictureInNoFormat(scrambled.string()));
    const std::string name = stem + "." + extensionFor(format);
    // The stem comes from the device folder and becomes a file name in the target, so both it and
    // the full name must be plain file names.
    if (!isPlainFileName(stem) || !isPlainFileName(name))
        throw Error(messages::pictureNameUnusable(scrambled.string()));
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
    const std::string dataText = sourceDataText(device / ScrambledDataFile);
    const std::vector<UnpackedPicture> pictures = picturesToUnpack(device);

    // The source folder may be one others can write to: every entry is made new, so that
    // nothing planted there is written through.
    const NewFolder sources = NewFolder::openEmpty(sourceFolder);
    const NewFolder pictureFolder = sources.createFolder(PictureFolder);
    sources.writeFile(PlainDataFile, dataText);
    // Pictures are decoded one at a time, so only one is held in memory. The size limit follows
    // the scale in the stem: "ant@2x" is allowed what scale 2 allows.
    for (const UnpackedPicture &picture : pictures)
        pictureFolder.writeFile(
            picture.sourceName,
            complemented(readFileBytes(
                picture.scrambled.string(),
                maxPictureFileSizeAt(pictureScaleOf(picture.scrambled.stem().string())))));
}

} // namespace faunapad::pack
