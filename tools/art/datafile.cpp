/*
 * Builds the text of the creature data file in memory and then writes it to disk in one go. Ten
 * quoted header fields come first, in a fixed order, followed by three lines for each creature in
 * table order. The header fields and the descriptions pass through a strict conversion to one byte
 * per character, and a character without such a byte raises an exception instead of being
 * replaced. Because the text is finished before the file is opened, such an exception leaves an
 * existing file as it was.
 */
#include "tools/art/datafile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int HeaderFields = 10;
constexpr int LongestPaneText = 300;

// Header fields 1 to 5; fields 6 to 10 exist but stay empty.
const char *const ValidUntil = "2036-12-31";
const char *const Welcome =
    "Welcome to Faunapad, your pocket guide to the creatures of the wild. Type a creature's "
    "name in the box below and click the orange button. The arrows step through the topics, "
    "Topic lists them all, Help explains any part of the device, and the light-blue button "
    "turns it off.";
const char *const Edition = "Faunapad Field Edition";
const char *const Version =
    "Faunapad Field Edition, data version 1.0, 22 December 2026. Every creature comes with a "
    "picture and a field note, drawn and written by the Faunapad team.";
const char *const Chart =
    "Battle chart: rows are the attacking kind, columns the defending kind. Ember is red "
    "(flame), Tide blue (drop), Thorn green (leaf), Spark yellow (bolt), Stone brown (rock), "
    "Wisp violet (swirl). A green + means strong, a red - means weak, a dot means no special "
    "effect.";

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F; 0 marks an unused byte.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Units below 0x80 and from 0xA0 to 0xFF keep their value as the byte; others are looked up in
// HighControls, where the position gives the byte. U+2019 sits at position 18, so it becomes 0x80
// + 18 = 0x92. The whole text is passed in only for the error message.
char toWindows1252(char16_t unit, const QString &text)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return char(unit);
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] != 0 && HighControls[i] == unit)
            return char(0x80 + i);
    }
    throw std::runtime_error("no Windows-1252 byte for U+" +
                             QString::number(unit, 16).toUpper().toStdString() +
                             " in: " + text.toStdString());
}

// Converts one line of UTF-8 source text; a line may not contain a line end.
std::string encodeLine(const char *utf8)
{
    const QString text = QString::fromUtf8(utf8);
    std::string bytes;
    // QString holds UTF-16, so a character above U+FFFF arrives here as two surrogate units;
    // neither has a byte, and the conversion throws.
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            throw std::runtime_error("line end inside a line: " + text.toStdString());
        bytes += toWindows1252(c.unicode(), text);
    }
    return bytes;
}

// A header field in quotes, so that commas inside it stay part of the field.
std::string quotedField(const char *utf8)
{
    const std::string bytes = encodeLine(utf8);
    if (bytes.find('"') != std::string::npos)
        throw std::runtime_error(std::string("header field may not hold quotes: ") + utf8);
    // Counted after conversion and without the quotes, so one character counts as one: 300 still
    // passes, 301 throws.
    if (bytes.size() > size_t(LongestPaneText))
        throw std::runtime_error(std::string("header field too long for the text pane: ") + utf8);
    return '"' + bytes + '"';
}

std::string dataFileText(const std::vector<Creature> &table)
{
    const char *const header[HeaderFields] = {ValidUntil, Welcome, Edition, Version, Chart,
                                              "",         "",      "",      "",      ""};
    std::string text;
    auto addLine = [&text](const std::string &line) {
        text += line + "\r\n";
    };
    for (const char *field : header)
        addLine(quotedField(field));
    for (const Creature &creature : table) {
        addLine(std::string("~") + creature.name);
        addLine(fileStem(creature).toStdString());
        addLine(encodeLine(creature.description));
    }
    return text;
}

} // namespace

void writeDataFile(const QString &path, const std::vector<Creature> &table)
{
    const std::string text = dataFileText(table);
    // Binary mode keeps each CR LF pair as written; text mode on Windows would put a second CR
    // before the LF.
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    // Closing first flushes the buffer, so the single test below catches a failed open, write or
    // flush.
    out.close();
    if (!out)
        throw std::runtime_error(QDir::toNativeSeparators(path).toStdString() +
                                 ": cannot write the data file");
}

} // namespace art
