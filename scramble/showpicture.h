#pragma once

#include <QImage>

#include <string>

namespace faunapad {

// Whatever shows the current picture: the device's left screen, or a test's stand-in.
class PictureDisplay
{
public:
    virtual ~PictureDisplay() = default;
    // Shows `picture` at its own size, replacing the previous one.
    virtual void setPicture(const QImage &picture) = 0;
};

// Pictures wider or taller than this are refused from their header, before decoding:
// real pictures for the device's screen are about 121 pixels square.
inline constexpr int MaxPictureSide = 4096;

// The most memory Qt's image reader may allocate for one picture, in megabytes.
inline constexpr int PictureAllocationLimitMB = 64;

// Loads a plain picture file, recognising its format from its content. `shownName` is the
// name the user knows the picture by, used in messages. Throws Error on failure.
QImage loadPicture(const std::string &plainFile, const std::string &shownName);

// Decodes the scrambled picture `scrambledName` into the working picture file, loads it,
// puts it on `display` and removes the working file again, also when loading fails.
void ShowPicture(const std::string &scrambledName, PictureDisplay &display);

} // namespace faunapad
