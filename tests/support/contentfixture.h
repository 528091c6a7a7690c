#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

namespace faunapad::test {

// Cases of parameterised tests carry a label: print it in test names instead of their bytes.
// Test files bring it in with `using faunapad::test::operator<<;` beside their case structs.
template <typename Case>
auto operator<<(std::ostream &out, const Case &testCase) -> decltype(out << testCase.label)
{
    return out << testCase.label;
}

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

// Runs a test in a fresh temporary folder that becomes the current folder, and puts it back
// afterwards.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    std::string path() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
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
// the start picture, the chart picture and every help picture.
DataFile sampleDataFile();
void writeSampleContent(const DataFile &data = sampleDataFile());

// Sizes and colours of the sample pictures, so tests can tell which one is on the display.
inline const QSize StartPictureSize{121, 121};
inline const QColor StartPictureColour{10, 120, 60};
QColor samplePictureColour(const std::string &pictureName);
QSize samplePictureSize(const std::string &pictureName);

} // namespace faunapad::test
