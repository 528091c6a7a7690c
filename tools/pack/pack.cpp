#include "pack.h"

#include "decodefile.h"
#include "error.h"
#include "filename.h"
#include "workingfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

constexpr char PlainDataFile[] = "faunapad.txt";
constexpr char PictureFolder[] = "pictures";

std::vector<fs::path> picturesIn(const fs::path &folder)
{
    std::vector<fs::path> pictures;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            pictures.push_back(entry.path());
    }
    if (error)
        throw Error("Cannot list the pictures in " + inQuotes(folder.string()) + ": " +
                    error.message() + ".");
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

void scramblePicture(const fs::path &picture, const fs::path &deviceFolder)
{
    const std::string stem = picture.stem().string();
    if (!isPlainFileName(stem + PictureFileEnding))
        throw Error("The picture " + inQuotes(picture.string()) + " has no usable name.");
    DecodeFile(picture.string(), (deviceFolder / (stem + PictureFileEnding)).string());
}

} // namespace

void buildContentFolder(const std::string &sourceFolder, const std::string &deviceFolder)
{
    const fs::path source(sourceFolder);
    const fs::path device(deviceFolder);
    std::error_code error;
    fs::create_directories(device, error);
    if (error)
        throw Error("Cannot create the folder " + inQuotes(device.string()) + ": " +
                    error.message() + ".");

    DecodeFile((source / PlainDataFile).string(), (device / ScrambledDataFile).string());
    for (const fs::path &picture : picturesIn(source / PictureFolder))
        scramblePicture(picture, device);
}

} // namespace faunapad::pack
