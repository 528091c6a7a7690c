#pragma once

#include "scramble/workingfiles.h"

#include <cstdint>
#include <string>

namespace faunapad::bench {

// One generated content folder: a plain data file "faunapad.txt", the same file scrambled as
// "faunapad.dat", and its scrambled pictures, ready to run the device in.
struct ContentShape
{
    int topics = 1000;
    // One picture per topic instead of one picture, with its numbered further pictures, that
    // every topic names.
    bool picturePerTopic = false;
    // When set, topics are added (in order) until the data file is at least this long.
    std::uint64_t minimumBytes = 0;
    // Very short records: names of 3 to 8 letters and descriptions of a few bytes, so that a
    // pass meets a topic line every two dozen bytes and its work for each topic shows.
    bool shortRecords = false;
};

// Writes the folder, creating it if needed. Names are unique, upper case and in alphabetical
// order; descriptions run from about 80 to 400 bytes, as real ones do. The same shape always
// gives the same bytes. Throws Error on failure.
void writeContentFolder(const std::string &folder, const ContentShape &shape);

// The standard set the benchmarks run on, each in a subfolder of `root` named below.
void writeStandardContent(const std::string &root);

inline constexpr int StandardSizes[] = {1000, 10000, 100000, 1000000};
std::string topicsFolderName(int topics); // "topics-1000"
// The sizes of the content with very short records, each in its own folder.
inline constexpr int ShortRecordSizes[] = {1000000, 10000000};
std::string shortRecordsFolderName(int topics); // "short-1000000"
inline constexpr char PicturesFolderName[] = "topics-1000-pictures";
inline constexpr char LargeFileFolderName[] = "large-file";
inline constexpr std::uint64_t LargeFileBytes = 100'000'000;

inline constexpr char SharedPicture[] = "shared";
// The shared picture has further numbered pictures, so the picture arrows have work to do.
inline constexpr int SharedPictureCount = 3;

} // namespace faunapad::bench
