#pragma once

namespace faunapad::bench {

// A search with the shipped content on the device enlarged four times, where the display shows
// the picture's drawing at 4x, against the same search at the device's own size.
void registerPictureScaleBenchmarks();

} // namespace faunapad::bench
