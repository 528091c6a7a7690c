#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/jpegscans.h"
#include "scramble/pngchunks.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <QBuffer>
#include <QImageWriter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>

#include <filesystem>
#include <string>

namespace faunapad {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using test::operator<<;
using test::RowName;

// Pieces of JPEG files, for the marker walk.
const std::string Soi = "\xFF\xD8";
const std::string Eoi = "\xFF\xD9";
// A frame header segment and a table segment with payloads the walk must skip.
const std::string Sof2 = std::string("\xFF\xC2\x00\x05", 4) + std::string(3, '\xDA');
const std::string Dht = std::string("\xFF\xC4\x00\x04", 4) + std::string("\xFF\xDA", 2);
// A scan header; its payload is skipped, then its entropy-coded data.
const std::string Sos = std::string("\xFF\xDA\x00\x04", 4) + std::string("\x01\x02", 2);

std::string scanWith(const std::string &data)
{
    return Sos + data;
}

std::string scans(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += scanWith("\x12\x34");
    return bytes;
}

struct ScanCase
{
    const char *label;
    std::string bytes;
    std::size_t scans;
};

class JpegScanTest : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(JpegScanTest, CountsScansFromTheMarkers)
{
    EXPECT_EQ(countJpegScans(GetParam().bytes, MaxJpegScans), GetParam().scans);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, JpegScanTest,
    ::testing::Values(
        ScanCase{"baseline", Soi + Sof2 + Dht + scans(1) + Eoi, 1},
        ScanCase{"progressive", Soi + Sof2 + Dht + scans(10) + Eoi, 10},
        // Marker bytes inside payloads and stuffed or restart bytes inside scan data are no
        // scans.
        ScanCase{"stuffed_and_restart_bytes",
                 Soi + Sof2 + scanWith(std::string("\xFF\x00\xFF\xD0", 4)) + Eoi, 1},
        ScanCase{"fill_bytes", Soi + "\xFF\xFF\xFF" + Sof2.substr(1) + scans(2) + Eoi, 2},
        ScanCase{"without_end_marker", Soi + Sof2 + scans(3), 3},
        ScanCase{"cut_in_a_segment", Soi + Sof2 + scans(2) + Sos.substr(0, 3), 2},
        ScanCase{"not_a_jpeg", "GIF89a" + scans(5), 0},
        // The decoder skips bytes between segments that are no marker, so the walk does too.
        ScanCase{"stray_byte_after_the_start", Soi + "\x42" + Sof2 + scans(3) + Eoi, 3},
        ScanCase{"stuffed_zero_after_the_start", Soi + std::string("\xFF\x00", 2) + scans(3) + Eoi,
                 3},
        // A comment or application segment whose length cannot cover itself: the decoder
        // skips its length field and reads the scans after it.
        ScanCase{"comment_of_length_zero",
                 Soi + std::string("\xFF\xFE\x00\x00", 4) + Sof2 + scans(3) + Eoi, 3},
        ScanCase{"application_segment_of_length_one",
                 Soi + std::string("\xFF\xE1\x00\x01", 4) + Sof2 + scans(3) + Eoi, 3},
        // A reserved marker in a scan, whose next bytes look like a length reaching past the
        // next scan's header: looking for a restart marker, the decoder passes over it to
        // that header.
        ScanCase{"reserved_marker_before_a_scan",
                 Soi + Sof2 + scanWith("\x12" + std::string("\xFF\x42\x00\x08", 4)) +
                     scanWith("\x34") + Eoi,
                 2},
        ScanCase{"stray_bytes_between_scans",
                 Soi + Sof2 + scanWith("\x12") + "\x00\x01" + std::string("\xFF\x00", 2) + "\x7F" +
                     scans(2) + Eoi,
                 3},
        // The count stops once past the limit, so a huge file costs no more than that.
        ScanCase{"stops_after_the_limit", Soi + scans(10000) + Eoi, MaxJpegScans + 1}),
    RowName());

std::string progressiveJpeg()
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(test::solidPicture(64, 48, QColor(200, 40, 90))));
    return bytes.toStdString();
}

// The scans of a real progressive file repeated until there are more than any picture needs:
// a decoder would go over the whole picture once per scan.
std::string jpegWithTooManyScans()
{
    const std::string jpeg = progressiveJpeg();
    const std::size_t firstScan = jpeg.find(Sos.substr(0, 2));
    const std::size_t end = jpeg.rfind(Eoi);
    std::string bytes = jpeg.substr(0, end);
    const std::string oneRound = jpeg.substr(firstScan, end - firstScan);
    while (countJpegScans(bytes + Eoi, MaxJpegScans) <= MaxJpegScans)
        bytes += oneRound;
    return bytes + Eoi;
}

TEST(BoundedPictureTest, LoadsAProgressiveJpegAndRefusesOneWithTooManyScans)
{
    const std::string normal = progressiveJpeg();
    ASSERT_GT(countJpegScans(normal, MaxJpegScans), 1u);
    EXPECT_EQ(decodePicture(normal, "normal.img").size(), QSize(64, 48));

    EXPECT_THAT(
        [] { decodePicture(jpegWithTooManyScans(), "slow.img"); },
        ::testing::ThrowsMessage<Error>(HasSubstr("\u201cslow.img\u201d has more than 100 scans")));
}

// One stray byte, a stuffed zero, or a comment or application segment too short to hold its
// own length, after the start marker: the decoder passes over each and reads every scan (a
// picture of few scans behind it is shown whole), so the count must not stop there.
TEST(BoundedPictureTest, RefusesTooManyScansBehindStrayBytes)
{
    for (const std::string &stray :
         {std::string("\x42"), std::string("\xFF\x00", 2), std::string("\xFF\xFE\x00\x00", 4),
          std::string("\xFF\xE1\x00\x01", 4)}) {
        SCOPED_TRACE(::testing::PrintToString(stray));
        EXPECT_EQ(decodePicture(progressiveJpeg().insert(2, stray), "normal.img").size(),
                  QSize(64, 48));
        const std::string slow = jpegWithTooManyScans().insert(2, stray);
        EXPECT_THAT([&slow] { decodePicture(slow, "slow.img"); },
                    ::testing::ThrowsMessage<Error>(HasSubstr("has more than 100 scans")));
    }
}

// A real progressive file with a restart interval, whose first AC scan is followed by
// `hidden` more, each behind a reserved marker whose "length" reaches past that scan's header.
// The decoder, looking for the restart marker, passes over the reserved marker to the header
// and decodes every scan; a walk that skipped the length would see two.
std::string jpegHidingScansBehindReservedMarkers(int hidden)
{
    const std::string jpeg = progressiveJpeg();
    const std::size_t firstScan = jpeg.find(Sos.substr(0, 2));
    const std::size_t acScan = jpeg.find(Sos.substr(0, 2), firstScan + 2);
    const std::size_t headerLength =
        2 + (std::size_t{static_cast<unsigned char>(jpeg[acScan + 2])} << 8 |
             static_cast<unsigned char>(jpeg[acScan + 3]));
    const std::string acHeader = jpeg.substr(acScan, headerLength);
    const std::string padding(8, '\x11');
    const std::size_t jump = 2 + padding.size() + acHeader.size() + 2;
    const std::string reserved =
        std::string("\xFF\x42", 2) + static_cast<char>(jump >> 8) + static_cast<char>(jump & 0xFF);
    const std::string restartEveryBlock("\xFF\xDD\x00\x04\x00\x01", 6);

    std::string bytes = Soi + restartEveryBlock + jpeg.substr(2, acScan - 2);
    for (int i = 0; i <= hidden; ++i)
        bytes += acHeader + std::string(2, '\0') + (i < hidden ? reserved + padding : "");
    return bytes + Eoi;
}

TEST(BoundedPictureTest, CountsScansBehindReservedMarkers)
{
    EXPECT_EQ(decodePicture(jpegHidingScansBehindReservedMarkers(3), "few.img").size(),
              QSize(64, 48));
    EXPECT_THAT(
        [] { decodePicture(jpegHidingScansBehindReservedMarkers(MaxJpegScans), "slow.img"); },
        ::testing::ThrowsMessage<Error>(HasSubstr("has more than 100 scans")));
}

// A small PNG file as Qt writes it, and the same with a chunk before its end claiming
// `claimed` bytes while holding 16 and its check sum; the end chunk, 12 bytes, follows.
std::string smallPng()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string pngWithChunkClaiming(std::uint32_t claimed)
{
    std::string png = smallPng();
    const std::size_t end = png.size() - 12; // the end chunk: no data
    std::string chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += static_cast<char>((claimed >> shift) & 0xFF);
    chunk += "tEXtdate:create" + std::string(1, '\0') + "2026" + std::string(4, '\0');
    return png.insert(end, chunk);
}

struct PngCase
{
    const char *label;
    std::string bytes;
    bool fits;
};

class PngChunkTest : public ::testing::TestWithParam<PngCase>
{
};

TEST_P(PngChunkTest, WalksTheChunkLengths)
{
    EXPECT_EQ(pngChunksFitInFile(GetParam().bytes), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, PngChunkTest,
    ::testing::Values(
        PngCase{"as_written", smallPng(), true},
        PngCase{"bytes_after_the_end_chunk", smallPng() + "trailing bytes", true},
        PngCase{"a_chunk_that_holds_what_it_claims", pngWithChunkClaiming(16), true},
        PngCase{"a_chunk_claiming_a_gigabyte", pngWithChunkClaiming(0x40000025), false},
        PngCase{"a_chunk_ending_one_byte_past_the_file", pngWithChunkClaiming(16 + 12 + 1), false},
        PngCase{"cut_inside_a_chunk", smallPng().substr(0, 40), false},
        PngCase{"only_the_signature", smallPng().substr(0, 8), true},
        PngCase{"not_a_png", "GIF89a", true}),
    RowName());

// libpng allocates a chunk's claimed length before reading it: a 300-byte file claiming a
// gigabyte is refused before it is decoded.
TEST(BoundedPictureTest, RefusesAPngWhoseChunkClaimsMoreThanTheFileHolds)
{
    EXPECT_EQ(decodePicture(smallPng(), "small.img").size(), QSize(4, 4));
    EXPECT_THAT([] { decodePicture(pngWithChunkClaiming(0x40000025), "claims.img"); },
                ::testing::ThrowsMessage<Error>(HasSubstr(
                    "\u201cclaims.img\u201d is damaged: a part of it claims more bytes than the "
                    "file holds")));
}

// An icon holding a PNG whose chunk claims a gigabyte: the icon decoder hands the PNG to the
// PNG library without the chunk check.
std::string icoWrapping(const std::string &png)
{
    std::string ico(22, '\0');
    ico[2] = 1; // type: icon
    ico[4] = 1; // one picture
    ico[6] = 4; // 4 x 4
    ico[7] = 4;
    ico[10] = 1;  // planes
    ico[12] = 32; // bits per pixel
    for (int i = 0; i < 4; ++i) {
        ico[14 + i] = static_cast<char>(png.size() >> (8 * i));
        ico[18 + i] = static_cast<char>(22 >> (8 * i));
    }
    return ico + png;
}

struct RefusedFormatCase
{
    const char *label;
    std::string bytes;
};

class RefusedFormatTest : public ::testing::TestWithParam<RefusedFormatCase>
{
};

// Only BMP, GIF, JPEG and PNG are decoded; whatever else Qt has a reader for, built in or
// as a plug-in, is refused from its content before any reader sees it.
TEST_P(RefusedFormatTest, IsRefusedBeforeDecoding)
{
    EXPECT_THAT([] { decodePicture(GetParam().bytes, "other.img"); },
                ::testing::ThrowsMessage<Error>(
                    HasSubstr("\u201cother.img\u201d is not in a picture format I know")));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RefusedFormatTest,
    ::testing::Values(
        RefusedFormatCase{"ico_wrapping_a_png_claiming_a_gigabyte",
                          icoWrapping(pngWithChunkClaiming(0x40000025))},
        RefusedFormatCase{"ico", icoWrapping(smallPng())},
        // An SVG's image element reads any file it names, a FIFO too.
        RefusedFormatCase{"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
                                 "height=\"4\"><image href=\"/dev/zero\" width=\"4\" "
                                 "height=\"4\"/></svg>"},
        RefusedFormatCase{"pgm", "P5\n2 2\n255\n\x01\x02\x03\x04"},
        RefusedFormatCase{"xpm", "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", "
                                 "\"a\"};\n"},
        RefusedFormatCase{"xbm", "#define x_width 8\n#define x_height 1\nstatic char x_bits[] = "
                                 "{ 0x01 };\n"},
        RefusedFormatCase{"tiff", std::string("II*\0\x08\0\0\0\0\0", 10)},
        RefusedFormatCase{"wbmp", std::string("\0\0\x04\x04\0\0\0\0", 8)}),
    RowName());

// Where a scrambled picture too large to read comes from.
struct OversizeCase
{
    const char *label;
    void (*make)(const std::string &name);
};

void oneByteOverTheLimit(const std::string &name)
{
    test::writeFile(name, std::string(MaxPictureFileSize + 1, '\x42'));
}

void sparseTenGigabytes(const std::string &name)
{
    test::writeFile(name, "");
    fs::resize_file(name, 10ull * 1024 * 1024 * 1024);
}

// Its size says 0, but reading it never ends before the limit.
void linkToPagemap(const std::string &name)
{
    fs::create_symlink("/proc/self/pagemap", name);
}

class OversizePictureTest : public ::testing::TestWithParam<OversizeCase>
{
protected:
    test::TestFolder folder;
};

TEST_P(OversizePictureTest, IsRefusedWithoutFillingTheWorkingFile)
{
    GetParam().make("huge.img");
    EXPECT_THAT([] { DecodeFile("huge.img", "temp.123", MaxPictureFileSize); },
                ::testing::ThrowsMessage<Error>(HasSubstr(
                    "\u201chuge.img\u201d is too large: the device reads at most 4 MiB")));
    EXPECT_FALSE(test::fileExists("temp.123"));
    EXPECT_FALSE(test::fileExists(".temp.123.partial"));
}

INSTANTIATE_TEST_SUITE_P(Sources, OversizePictureTest,
                         ::testing::Values(OversizeCase{"one_byte_over", oneByteOverTheLimit},
                                           OversizeCase{"sparse_10_GB", sparseTenGigabytes},
                                           OversizeCase{"proc_pagemap", linkToPagemap}),
                         RowName());

TEST(BoundedPictureTest, AFileAtTheLimitIsCopiedWhole)
{
    test::TestFolder folder;
    test::writeFile("full.img", std::string(MaxPictureFileSize, '\x42'));
    DecodeFile("full.img", "temp.123", MaxPictureFileSize);
    EXPECT_EQ(fs::file_size("temp.123"), MaxPictureFileSize);
}

// A plain picture file is read whole and decoded, and refused past the limit, whatever its
// size: the buffer it is read into grows from the file's size up to one byte over the limit.
struct PlainPictureCase
{
    const char *label;
    std::string bytes;
    const char *error; // none: the picture loads
};

std::string pngAfter(std::size_t padding)
{
    // Bytes after a PNG's end are not read by its decoder.
    return test::encodedPicture(test::solidPicture(7, 5, Qt::red), "png") +
           std::string(padding, '\0');
}

class PlainPictureTest : public ::testing::TestWithParam<PlainPictureCase>
{
protected:
    test::TestFolder folder;
};

TEST_P(PlainPictureTest, IsReadWholeUpToTheLimit)
{
    test::writeFile("temp.picture", GetParam().bytes);
    if (!GetParam().error) {
        const QImage picture = loadPicture("temp.picture", "pic.img");
        EXPECT_EQ(picture.size(), QSize(7, 5));
        EXPECT_EQ(picture.pixel(6, 4), QColor(Qt::red).rgb());
        return;
    }
    EXPECT_THAT([] { loadPicture("temp.picture", "pic.img"); },
                ::testing::ThrowsMessage<Error>(HasSubstr(GetParam().error)));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PlainPictureTest,
    ::testing::Values(PlainPictureCase{"small", pngAfter(0), nullptr},
                      PlainPictureCase{"at_the_limit",
                                       pngAfter(MaxPictureFileSize - pngAfter(0).size()), nullptr},
                      PlainPictureCase{"one_byte_over",
                                       pngAfter(MaxPictureFileSize + 1 - pngAfter(0).size()),
                                       "is too large: picture files may hold at most 4 MiB"},
                      PlainPictureCase{"empty", "", "is not in a picture format I know"}),
    RowName());

int threadsOfThisProcess()
{
    int threads = 0;
    for (const auto &entry : fs::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++threads;
    }
    return threads;
}

struct FormatCase
{
    const char *label;
    QImage::Format from;
    QImage::Format to;
};

class ScreenFormatTest : public ::testing::TestWithParam<FormatCase>
{
};

// A picture big enough that Qt would split its conversion across worker threads comes out in
// the screen's format, with the same pixels, and no thread was started for it.
TEST_P(ScreenFormatTest, ConvertsOnTheCallingThread)
{
    QImage picture(1024, 1024, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, x % 2 ? 255 : 0));
    picture = picture.convertToFormat(GetParam().from);
    const int threadsBefore = threadsOfThisProcess();

    const QImage converted = toScreenFormat(picture);

    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    EXPECT_EQ(converted.format(), GetParam().to);
    EXPECT_EQ(converted, picture.convertToFormat(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScreenFormatTest,
    ::testing::Values(
        FormatCase{"argb32", QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied},
        FormatCase{"rgb888", QImage::Format_RGB888, QImage::Format_RGB32},
        FormatCase{"indexed8", QImage::Format_Indexed8, QImage::Format_ARGB32_Premultiplied},
        FormatCase{"grayscale8", QImage::Format_Grayscale8, QImage::Format_RGB32},
        FormatCase{"rgb16", QImage::Format_RGB16, QImage::Format_RGB32},
        FormatCase{"already_rgb32", QImage::Format_RGB32, QImage::Format_RGB32}),
    RowName());

struct QuoteCase
{
    const char *label;
    std::string text;
    std::string quoted;
};

class QuotingTest : public ::testing::TestWithParam<QuoteCase>
{
};

TEST_P(QuotingTest, CutsLongTextsWithAnEllipsis)
{
    EXPECT_EQ(inQuotes(GetParam().text), GetParam().quoted);
}

const std::string Sixty(60, 'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotingTest,
    ::testing::Values(QuoteCase{"empty", "", "\u201c\u201d"},
                      QuoteCase{"short", "otter.img", "\u201cotter.img\u201d"},
                      QuoteCase{"at_the_limit", Sixty, "\u201c" + Sixty + "\u201d"},
                      QuoteCase{"one_over", Sixty + "b", "\u201c" + Sixty + "\u2026\u201d"},
                      QuoteCase{"a_megabyte", std::string(1 << 20, 'x'),
                                "\u201c" + std::string(60, 'x') + "\u2026\u201d"},
                      // Characters, not bytes: a two-byte character is never split.
                      QuoteCase{"multibyte", std::string(59, 'a') + "\u00e9\u00e9",
                                "\u201c" + std::string(59, 'a') + "\u00e9\u2026\u201d"}),
    RowName());

} // namespace
} // namespace faunapad
