#pragma once

#include <string>

// What the scrambled-file layer says when a file cannot be decoded, written, opened or shown,
// in one place. Each names the file and what is wrong with it, for the device to pass on.
namespace faunapad::messages {

// Decoding and the working files. `destination` is the copy as a message names it, "the
// working file “temp.345”" or "the file “x.img”".
std::string cannotCreateCopy(const std::string &partial, const std::string &destination,
                             const std::string &reason);
std::string fileTooLarge(const std::string &source, const std::string &limit);
std::string cannotReplaceCopy(const std::string &destination, const std::string &reason);

// The folder a device runs in; `where` is " in the folder “…”.".
std::string folderHeldByOtherUser(const std::string &user, const std::string &where);
std::string folderHeldByDevice(const std::string &where);
std::string cannotClaimFolder(const std::string &folder, const std::string &reason);

// Opening a file to read.
std::string cannotOpen(const std::string &shownName, const std::string &reason);
std::string notARegularFile(const std::string &shownName);

// Pictures.
std::string pictureFileTooLarge(const std::string &shownName, std::size_t maxMiB);
std::string unknownPictureFormat(const std::string &shownName);
std::string tooManyScans(const std::string &shownName, int maxScans);
std::string pictureClaimsTooMuch(const std::string &shownName);
std::string pictureTooManyPixels(const std::string &shownName, int width, int height, int maxSide);
std::string cannotLoadPicture(const std::string &shownName, const std::string &reason);
std::string pictureTooLarge(const std::string &shownName);
std::string cannotSavePicture(const std::string &fileName, const std::string &reason);

} // namespace faunapad::messages
