#pragma once

#include <string>
#include <vector>

namespace faunapad {

// A picture the device shows besides the topics' own.
struct FixedPicture
{
    std::string file; // as the device opens it: "start.img"
    std::string stem; // the file name without its ending: "start"
    std::string role; // what it is, for messages: "start-up picture"
};

// The start-up picture, the battle chart picture and every picture of the help table, in that
// order: all the pictures a content set must hold besides its topics' own.
std::vector<FixedPicture> fixedPictures();

} // namespace faunapad
