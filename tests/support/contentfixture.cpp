/*
 * Builds the content that tests run on: a plain data file joined from parts and pictures of one
 * colour, written scrambled into the current folder. Scrambling complements each byte, so the same
 * function also undoes it. The sample content goes by bare names, so a test folder must be current
 * before it is written. One shared list of sample pictures serves both to write the files and to
 * recognise a picture later by size and colour.
 */
#include "tests/support/contentfixture.h"

#include "help/fixedpictures.h"
#include "scramble/decodefile.h"
#include "scramble/workingfiles.h"

#include <QBuffer>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace faunapad::test {

namespace {

// The fixed pictures in turn, each a size and colour of its own; the start picture fills the
// screen.
std::vector<SamplePicture> fixedSamplePictures()
{
    std::vector<SamplePicture> pictures;
    for (const FixedPicture &fixed : fixedPictures()) {
        // The position of the picture about to be added, from which its size and hue follow:
        // position 1 gives 30 x 30 and hue 45, position 2 gives 31 x 32 and hue 90. Hues must stay
        // below 360, so position 7, at 315, is the last that works.
        const int n = static_cast<int>(pictures.size());
        // The colours made from a hue go through rgb() because QColor's comparison also looks at
        // the colour model. An HSV colour would never equal the RGB one that pixelColor() returns
        // in samplePictureStem.
        if (n == 0)
            pictures.push_back({fixed.stem, {121, 121}, {10, 120, 60}});
        else
            pictures.push_back({fixed.stem,
                                {29 + n, 28 + 2 * n},
                                QColor(QColor::fromHsv(n * 45, 255, 230).rgb())});
    }
    return pictures;
}

} // namespace

std::string DataFile::bytes() const
{
    std::string text;
    for (const std::string &field : header)
        text += field + "\r\n";
    // The topic ANT becomes "~ANT", "ant" and its description, each on a line of its own; the
    // tilde marks where a record starts.
    for (const Topic &topic : topics)
        text += "~" + topic.name + "\r\n" + topic.picture + "\r\n" + topic.description + "\r\n";
    return text + extraBody;
}

CurrentFolder::CurrentFolder(const std::string &folder)
    : m_previous(QDir::currentPath())
{
    // QTemporaryDir gives an empty path when it could not create its folder, so the first check
    // catches that case for TestFolder. Throwing here leaves the current folder as it was.
    if (folder.empty() || !QDir::setCurrent(QString::fromStdString(folder)))
        throw std::runtime_error("cannot enter the folder \"" + folder + "\"");
}

CurrentFolder::~CurrentFolder()
{
    QDir::setCurrent(m_previous);
}

// The folder is declared before m_current, so it exists before it is entered. Destruction runs the
// other way: the previous folder is current again before the temporary one is removed.
TestFolder::TestFolder()
    : m_current(m_dir.path().toStdString())
{}

std::string TestFolder::path() const
{
    return m_dir.path().toStdString();
}

void writeFile(const std::string &name, const std::string &bytes)
{
    // Binary mode keeps CR LF and scrambled bytes exactly as given.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

std::string readFile(const std::string &name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool fileExists(const std::string &name)
{
    // Links are not followed, so a dangling link counts as existing. The error code keeps the call
    // from throwing, and a failure other than "not found" also counts as existing.
    std::error_code error;
    return std::filesystem::symlink_status(name, error).type() !=
           std::filesystem::file_type::not_found;
}

std::string complemented(std::string bytes)
{
    // The letter A, 0x41, becomes 0xBE. The operator works on an int, and the outer cast keeps its
    // lowest byte.
    for (char &c : bytes)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

QImage solidPicture(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

std::string smallGif()
{
    const unsigned char gif[] = {'G', 'I',  'F', '8', '9', 'a', 2,    0,    1,    0, 0x80, 0,
                                 0,   0xff, 0,   0,   0,   0,   0xff, ',',  0,    0, 0,    0,
                                 2,   0,    1,   0,   0,   2,   2,    0x44, 0x0a, 0, ';'};
    // The length is passed because the data holds zero bytes, at the first of which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char *>(gif), sizeof gif);
}

std::string encodedPicture(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return bytes.toStdString();
}

void writeScrambled(const std::string &name, const std::string &plain)
{
    writeFile(name, complemented(plain));
}

void writeScrambledPicture(const std::string &name, const QImage &picture, const char *format)
{
    writeScrambled(name, encodedPicture(picture, format));
}

DataFile sampleDataFile()
{
    DataFile data;
    // The second field of each topic must match a stem in samplePictures(), or the topic would
    // name a picture that writeSampleContent does not write.
    data.topics = {{"ANT", "ant", "A small hard worker."},
                   {"BEE", "bee", "Buzzes, makes honey."},
                   {"CAT", "cat", "Sleeps in the sun."}};
    return data;
}

void writeSampleContent(const DataFile &data)
{
    writeScrambled(ScrambledDataFile, data.bytes());
    for (const SamplePicture &picture : samplePictures()) {
        // Relies on the default format, BMP, which keeps colours exactly; samplePictureStem
        // compares them without tolerance.
        writeScrambledPicture(
            picture.stem + PictureFileEnding,
            solidPicture(picture.size.width(), picture.size.height(), picture.colour));
    }
}

const std::vector<SamplePicture> &samplePictures()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<SamplePicture> pictures = [] {
        std::vector<SamplePicture> all = fixedSamplePictures();
        all.push_back({"ant", {40, 30}, {200, 30, 30}});
        all.push_back({"bee", {50, 32}, {230, 200, 20}});
        all.push_back({"cat", {60, 34}, {30, 30, 200}});
        return all;
    }();
    return pictures;
}

std::string samplePictureStem(const QImage &picture)
{
    for (const SamplePicture &sample : samplePictures()) {
        // The size is compared first, so a null picture, which is 0 x 0, never gets as far as
        // having a pixel read.
        if (picture.size() == sample.size && picture.pixelColor(0, 0) == sample.colour)
            return sample.stem;
    }
    return "(unknown)";
}

} // namespace faunapad::test
