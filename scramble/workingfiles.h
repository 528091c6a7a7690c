#pragma once

#include <cstdint>

namespace faunapad {

// The two working files, always in the current folder. "temp.345" holds the plain data file
// from start-up to power-off; "temp.123" holds one plain picture while it is being loaded.
inline constexpr const char WorkingDataFile[] = "temp.345";
inline constexpr const char WorkingPictureFile[] = "temp.123";

// The scrambled data file the device ships with, and the plain data file of a content folder
// that the tools scramble into it.
inline constexpr const char ScrambledDataFile[] = "faunapad.dat";
inline constexpr const char PlainDataFile[] = "faunapad.txt";

// Data files larger than this are refused by their size before they are decoded, so that a
// sparse file of a few blocks cannot fill the disk with its working copy. A million topics
// with long descriptions take about 270 MB.
inline constexpr std::uint64_t MaxDataFileSize = std::uint64_t{2} * 1024 * 1024 * 1024;

// The fixed pictures of the device itself: the title card shown at start-up and the battle
// chart. The help pictures are named by the help table.
inline constexpr const char StartPicture[] = "start.img";
inline constexpr const char ChartPicture[] = "chart.img";

// Scrambled pictures carry this ending whatever format they hold.
inline constexpr const char PictureFileEnding[] = ".img";

} // namespace faunapad
