#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace faunapad::test {

// A topic record as the data file's body holds it.
struct Topic
{
    std::string name;
    std::string picture;
    std::string description;
};

// The plain data file, built from parts: header fields one per line, then topic records,
// every line ended by CR LF.
struct DataFile
{
    std::vector<std::string> header{"\"2036-12-31\"",
                                    "\"Welcome, traveller.\"",
                                    "Field",
                                    "\"Test data, version 1\"",
                                    "\"How to read the chart\"",
                                    "\"\"",
                                    "\"\"",
                                    "\"\"",
                                    "\"\"",
                                    "\"\""};
    std::vector<Topic> topics;
    std::string extraBody; // appended as it stands after the topics

    std::string bytes() const;
};

// Makes `folder` the current folder for as long as the object lives. Throws
// std::runtime_error when the folder cannot be entered.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string &folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString m_previous;
};

// A fresh temporary folder that is the current folder for as long as the object lives.
class TestFolder
{
public:
    TestFolder();

    std::string path() const;

private:
    QTemporaryDir m_dir;
    CurrentFolder m_current;
};

void writeFile(const std::string &name, const std::string &bytes);
std::string readFile(const std::string &name);
bool fileExists(const std::string &name);
std::string complemented(std::string bytes);

// A small picture of one colour, encoded in `format` ("BMP", "PNG", "JPEG", ...).
QImage solidPicture(int width, int height, QColor colour);
std::string encodedPicture(const QImage &picture, const char *format);
// A 2 x 1 GIF, a red and a blue pixel: Qt reads GIF but cannot write it.
std::string smallGif();

// Writes `plain` scrambled under `name`, as the device expects its content files.
void writeScrambled(const std::string &name, const std::string &plain);
void writeScrambledPicture(const std::string &name, const QImage &picture,
                           const char *format = "BMP");

// The small content set most device tests start from: ANT, BEE and CAT with their pictures,
// and every fixed picture of the device (the start picture, the chart picture and every help
// picture).
DataFile sampleDataFile();
void writeSampleContent(const DataFile &data = sampleDataFile());

// The sample pictures by stem, each of its own size and colour, so that tests can tell which
// one is on the display.
struct SamplePicture
{
    std::string stem;
    QSize size;
    QColor colour;
};
const std::vector<SamplePicture> &samplePictures();
// The stem of the sample picture of this size and colour at its top left, or "(unknown)".
std::string samplePictureStem(const QImage &picture);

} // namespace faunapad::test
