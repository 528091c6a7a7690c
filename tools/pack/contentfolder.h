#pragma once

#include "help/fixedpictures.h"
#include "scramble/workingfiles.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace faunapad::pack {

// A plain source folder holds the data file (PlainDataFile) and a folder of ordinary picture
// files, each named after the stem the data file uses ("ant.png" for the picture line "ant").
inline constexpr char PictureFolder[] = "pictures";

// True when the device can show the picture `stem`: `used` names it. The check puts the
// numbered further pictures the device reaches there beside the topics' own.
bool isUsedPicture(const std::string &stem, const std::set<std::string> &used);

// The regular files of a picture folder grouped by stem, each group in name order. More than
// one file under a stem means the same picture in several formats. Throws Error when the
// folder cannot be listed.
using PicturesByStem = std::map<std::string, std::vector<std::filesystem::path>>;
PicturesByStem plainPicturesByStem(const std::filesystem::path &pictureFolder);

// The scrambled pictures "<stem>.img" of a device folder, by stem. Throws Error when the
// folder cannot be listed.
PicturesByStem scrambledPicturesByStem(const std::filesystem::path &deviceFolder);

// "“a.png” and “a.bmp”": the files of one stem, for messages.
std::string listedNames(const std::vector<std::filesystem::path> &files);

} // namespace faunapad::pack
