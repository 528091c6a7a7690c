/*
 * Generates complete content folders: invented names and descriptions go into a plain data file,
 * which is then scrambled, and gradient pictures are drawn and scrambled beside it. For each
 * folder, one random generator seeded from the shape is passed through the functions that invent
 * text. The order of the draws is therefore part of the result, and an added or moved draw changes
 * what follows it. The plain file must be finished before it is scrambled, because that step reads
 * it back from disk.
 */
#include "bench/benchcontent.h"

#include "device/layout/devicelayout.h"
#include "help/fixedpictures.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/workingfiles.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

// Every topic picture fills the device's picture screen.
constexpr int PictureSide = layout::PictureScreenSize.width();
// 1,048,576 bytes gathered before each write, so that millions of short lines don't each cost a
// call.
constexpr std::size_t WriteBufferSize = 1 << 20;

// Each syllable starts with a different letter, and none with X or Y. The keystroke that must find
// nothing, y in keystrokeFor(), depends on this.
const char *const Syllables[] = {"AR",  "BO", "CRI", "DU",  "EL",  "FEN", "GLIM", "HOR",
                                 "IX",  "JA", "KEL", "LU",  "MOX", "NAR", "OP",   "PRA",
                                 "QUI", "RO", "SKA", "TUL", "UM",  "VEX", "WIR",  "ZOR"};

// The word with \xe9 holds one byte outside ASCII, é in Latin-1, so the text is not valid UTF-8.
// The escape ends before the s, which is no hexadecimal digit.
const char *const Words[] = {
    "a",       "small",    "shy",     "creature", "of",      "the",      "marsh",   "that",
    "feeds",   "on",       "moss",    "and",      "glowing", "beetles",  "at",      "night",
    "its",     "fur",      "is",      "striped",  "blue",    "with",     "long",    "ears",
    "it",      "lives",    "in",      "burrows",  "under",   "old",      "roots",   "sings",
    "before",  "rain",     "travels", "herds",    "across",  "dunes",    "winter",  "sleeps",
    "through", "caf\xe9s", "hums",    "when",     "content", "rarely",   "seen",    "by",
    "day",     "tail",     "curls",   "twice",    "around",  "branches", "climbing"};

std::string inventName(std::mt19937 &random)
{
    // Two to five syllables give names of 4 to 20 letters.
    std::uniform_int_distribution<int> count(2, 5);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Syllables) - 1);
    std::string name;
    for (int i = count(random); i > 0; --i)
        name += Syllables[pick(random)];
    return name;
}

// `count` distinct names, sorted, as the data file lists its topics.
std::set<std::string> inventNames(std::size_t count, std::mt19937 &random)
{
    std::set<std::string> names;
    // Ends only when there are enough distinct names. Two to five of 24 syllables give at most 576
    // + 13,824 + 331,776 + 7,962,624 = 8,308,800, so count must stay well below that.
    while (names.size() < count)
        names.insert(inventName(random));
    return names;
}

// `count` distinct names of 3 to 8 letters, sorted. Short names meet often, so names are drawn
// until there are enough distinct ones, each draw sorted and merged into the names so far.
std::vector<std::string> inventShortNames(std::size_t count, std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(3, 8);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::vector<std::string> names;
    names.reserve(count);
    while (names.size() < count) {
        const auto drawn = static_cast<std::ptrdiff_t>(names.size());
        // Draws just the shortfall: if 10 are wanted and 8 distinct ones are there, 2 more are
        // drawn. The vector thus never outgrows the space reserved.
        for (std::size_t i = count - names.size(); i > 0; --i) {
            std::string name(static_cast<std::size_t>(length(random)), ' ');
            for (char &c : name)
                c = static_cast<char>(letter(random));
            names.push_back(std::move(name));
        }
        // The names before drawn are already sorted and distinct, so only the new ones need
        // sorting. Both parts must be in order for the merge, and the whole must be for unique(),
        // which removes only neighbouring duplicates.
        std::sort(names.begin() + drawn, names.end());
        std::inplace_merge(names.begin(), names.begin() + drawn, names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    return names;
}

const char *const ShortDescriptions[] = {"Shy.", "Hums.", "Rare.", "Fast.", "Old.", "Small."};

void appendDescription(std::string &line, std::mt19937 &random)
{
    std::uniform_int_distribution<std::size_t> length(80, 400);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Words) - 1);
    // The text stops at the first word that reaches this length. The longest word has 8 letters
    // and adds a space, so the result can run up to 8 bytes over: a target of 80 gives 80 to 88.
    const std::size_t target = length(random);
    // Measured from here, so text already in the line doesn't count towards the target.
    const std::size_t start = line.size();
    line += "The ";
    while (line.size() - start < target) {
        line += Words[pick(random)];
        line += ' ';
    }
    // Replaces the space after the last word.
    line.back() = '.';
}

// Buffered writer for the plain data file.
class DataWriter
{
public:
    explicit DataWriter(const std::string &name)
        : m_name(name)
        , m_file(std::fopen(name.c_str(), "wb"))
    {
        // A constructor that throws runs no destructor, and there is no open file to close.
        if (!m_file)
            throw Error("Cannot create " + inQuotes(name) + ".");
        m_pending.reserve(WriteBufferSize);
    }
    ~DataWriter()
    {
        // Reached with an open file only when finish() wasn't completed, as when an exception
        // passes. Pending text is not written then, so a whole file needs finish().
        if (m_file)
            std::fclose(m_file);
    }
    DataWriter(const DataWriter &) = delete;
    DataWriter &operator=(const DataWriter &) = delete;

    void line(std::string_view text)
    {
        m_pending += text;
        // The file is opened in binary mode, so these two bytes are written alike on each platform
        // and the count below stays exact.
        m_pending += "\r\n";
        m_written += text.size() + 2;
        if (m_pending.size() >= WriteBufferSize)
            flush();
    }
    // Includes text still waiting in the buffer, so the caller can stop at a size without
    // flushing.
    std::uint64_t written() const { return m_written; }

    void finish()
    {
        flush();
        // fclose() may be the first to report a full disk, so its result counts too. The pointer
        // is cleared before the throw, or the destructor would close the file a second time. No
        // line may be added after this.
        const bool failed = std::fclose(m_file) != 0;
        m_file = nullptr;
        if (failed)
            throw Error("Cannot write " + inQuotes(m_name) + ".");
    }

private:
    void flush()
    {
        if (std::fwrite(m_pending.data(), 1, m_pending.size(), m_file) != m_pending.size())
            throw Error("Cannot write " + inQuotes(m_name) + ".");
        m_pending.clear();
    }

    std::string m_name;
    std::FILE *m_file;
    std::string m_pending;
    std::uint64_t m_written = 0;
};

void writeHeader(DataWriter &data, const ContentShape &shape)
{
    // The date lies far ahead because BenchDevice runs on the real date.
    data.line("\"2099-12-31\"");
    data.line("\"Welcome to the field guide of " + std::to_string(shape.topics) +
              " invented creatures.\"");
    data.line("0");
    data.line("\"Benchmark data, " + std::to_string(shape.topics) + " topics\"");
    data.line("\"Strength, speed and cunning, from left to right.\"");
    for (int i = 0; i < 5; ++i)
        data.line("\"\"");
}

std::string pictureNameFor(int ordinal, const ContentShape &shape)
{
    if (!shape.picturePerTopic)
        return SharedPicture;
    char name[16];
    // Zeros pad the number to six digits: ordinal 7 gives p000007. The buffer also has room for
    // the longest int.
    std::snprintf(name, sizeof name, "p%06d", ordinal);
    return name;
}

// A picture of the screen's size: a diagonal gradient in a colour of its own.
QImage inventPicture(int seed)
{
    QImage picture(PictureSide, PictureSide, QImage::Format_RGB32);
    // Steps of 37 degrees share no factor with 360, so 360 seeds in a row give different hues.
    // Seed 1 gives 37, seed 10 gives 10.
    const QColor base = QColor::fromHsv(seed * 37 % 360, 180, 200);
    for (int y = 0; y < PictureSide; ++y) {
        // Format_RGB32 stores each pixel in 32 bits, which lets a row be written as QRgb values.
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < PictureSide; ++x)
            row[x] = base.darker(100 + (x + y) / 3).rgb();
    }
    return picture;
}

void writeScrambledPicture(const fs::path &folder, const std::string &stem, int seed,
                           const char *format)
{
    const std::string plain = (folder / (stem + ".plain")).string();
    // The format is passed explicitly, since the ending .plain tells QImage nothing.
    if (!inventPicture(seed).save(QString::fromStdString(plain), format))
        throw Error("Cannot write the picture " + inQuotes(plain) + ".");
    // The same function scrambles here and unscrambles in DecodedFolder. It works from file to
    // file, hence the plain picture on disk, removed afterwards.
    DecodeFile(plain, (folder / (stem + PictureFileEnding)).string());
    fs::remove(plain);
}

// The pictures the device itself shows: start-up, battle chart and help.
void writeDevicePictures(const fs::path &folder)
{
    int seed = 1;
    for (const FixedPicture &fixed : fixedPictures())
        writeScrambledPicture(folder, fixed.stem, seed++, "BMP");
}

} // namespace

std::string topicsFolderName(int topics)
{
    return "topics-" + std::to_string(topics);
}

std::string shortRecordsFolderName(int topics)
{
    return "short-" + std::to_string(topics);
}

void writeContentFolder(const std::string &folderName, const ContentShape &shape)
{
    const fs::path folder(folderName);
    fs::create_directories(folder);
    // The last term separates the two kinds of records: 1000 topics give the seed 7919017, or
    // 7919018 with short records.
    std::mt19937 random(static_cast<std::mt19937::result_type>(shape.topics) * 7919u + 17u +
                        (shape.shortRecords ? 1u : 0u));
    // A low guess at the bytes per topic, as descriptions alone run from 80 to 400, so the names
    // outlast the size wanted: 100,000,000 / 150 gives 666,666. The loop takes them in
    // alphabetical order and stops at the size, so the spare ones come off the end of the
    // alphabet.
    const std::size_t wanted = shape.minimumBytes ? shape.minimumBytes / 150 : shape.topics;
    std::vector<std::string> names;
    if (shape.shortRecords) {
        names = inventShortNames(wanted, random);
    } else {
        const std::set<std::string> sorted = inventNames(wanted, random);
        names.assign(sorted.begin(), sorted.end());
    }

    const std::string plain = (folder / PlainDataFile).string();
    DataWriter data(plain);
    writeHeader(data, shape);
    std::string line;
    std::uniform_int_distribution<std::size_t> pickShort(0, std::size(ShortDescriptions) - 1);
    int ordinal = 0;
    for (const std::string &name : names) {
        if (shape.minimumBytes ? data.written() >= shape.minimumBytes : ordinal == shape.topics)
            break;
        ++ordinal;
        line.assign("~").append(name);
        data.line(line);
        // The picture's name must directly follow the topic's name, where sampleTopics() reads it.
        data.line(pictureNameFor(ordinal, shape));
        if (shape.shortRecords) {
            data.line(ShortDescriptions[pickShort(random)]);
            // Short records end here, with one line of text and no picture of their own.
            continue;
        }
        line.clear();
        appendDescription(line, random);
        data.line(line);
        // Topics 7, 14, 21 and so on get a second line of text, so the records differ in their
        // number of lines.
        if (ordinal % 7 == 0)
            data.line("Seen near the old mill.");
        if (shape.picturePerTopic)
            writeScrambledPicture(folder, pictureNameFor(ordinal, shape), ordinal, "PNG");
    }
    // Must come before the scrambling, which would otherwise miss the text still in the buffer.
    data.finish();

    DecodeFile(plain, (folder / ScrambledDataFile).string());
    if (!shape.picturePerTopic) {
        // Each numbered picture gets a seed and so a colour of its own, which lets a step between
        // them be seen.
        for (int number = FirstPictureNumber; number <= SharedPictureCount; ++number)
            writeScrambledPicture(folder, numberedPictureStem(SharedPicture, number),
                                  number - FirstPictureNumber, "BMP");
    }
    writeDevicePictures(folder);
}

void writeStandardContent(const std::string &root)
{
    const fs::path base(root);
    for (int topics : StandardSizes)
        writeContentFolder((base / topicsFolderName(topics)).string(), {topics, false, 0});
    writeContentFolder((base / PicturesFolderName).string(), {1000, true, 0});
    // With a minimum size set, the topic count no longer ends the loop and only feeds the seed and
    // the header, so 0 will do.
    writeContentFolder((base / LargeFileFolderName).string(), {0, false, LargeFileBytes});
    for (int topics : ShortRecordSizes)
        writeContentFolder((base / shortRecordsFolderName(topics)).string(),
                           {topics, false, 0, true});
}

} // namespace faunapad::bench
