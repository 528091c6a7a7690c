#include "contentfixture.h"

#include "decodefile.h"

#include <QBuffer>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace faunapad::test {

namespace {

struct SamplePicture
{
    const char *name;
    QSize size;
    QColor colour;
};

// Every sample picture has its own size and colour.
const SamplePicture SamplePictures[] = {
    {"start", StartPictureSize, StartPictureColour},
    {"chart", {100, 80}, {200, 200, 0}},
    {"search", {30, 31}, {255, 140, 0}},
    {"power", {31, 30}, {120, 200, 255}},
    {"access", {32, 33}, {0, 200, 200}},
    {"ar_pic", {33, 32}, {90, 90, 90}},
    {"ar_txt", {34, 35}, {160, 60, 160}},
    {"ant", {40, 30}, {200, 30, 30}},
    {"bee", {50, 32}, {230, 200, 20}},
    {"cat", {60, 34}, {30, 30, 200}},
};

const SamplePicture &samplePicture(const std::string &name)
{
    for (const SamplePicture &picture : SamplePictures) {
        if (name == picture.name)
            return picture;
    }
    throw std::invalid_argument("no sample picture " + name);
}

} // namespace

std::string DataFile::bytes() const
{
    std::string text;
    for (const std::string &field : header)
        text += field + "\r\n";
    for (const Topic &topic : topics)
        text += "~" + topic.name + "\r\n" + topic.picture + "\r\n" + topic.description + "\r\n";
    return text + extraBody;
}

TestFolder::TestFolder()
    : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot make a temporary folder");
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(m_previous);
}

std::string TestFolder::path() const
{
    return m_dir.path().toStdString();
}

void writeFile(const std::string &name, const std::string &bytes)
{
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
    std::error_code error;
    return std::filesystem::symlink_status(name, error).type() !=
           std::filesystem::file_type::not_found;
}

std::string complemented(std::string bytes)
{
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
    data.topics = {{"ANT", "ant", "A small hard worker."},
                   {"BEE", "bee", "Buzzes, makes honey."},
                   {"CAT", "cat", "Sleeps in the sun."}};
    return data;
}

void writeSampleContent(const DataFile &data)
{
    writeScrambled("faunapad.dat", data.bytes());
    for (const SamplePicture &picture : SamplePictures) {
        writeScrambledPicture(
            std::string(picture.name) + ".img",
            solidPicture(picture.size.width(), picture.size.height(), picture.colour));
    }
}

QColor samplePictureColour(const std::string &pictureName)
{
    return samplePicture(pictureName).colour;
}

QSize samplePictureSize(const std::string &pictureName)
{
    return samplePicture(pictureName).size;
}

} // namespace faunapad::test
