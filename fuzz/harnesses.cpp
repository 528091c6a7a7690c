/*
 * Feeds arbitrary bytes to the data-file, file-name, picture and text parsers and aborts the
 * process when a promised property does not hold. An Error thrown by a parser counts as a normal
 * outcome, while require ends the run. The working-data harness writes its input once, then reads
 * that same file as the program's features would. It also runs finds, searches and lists with
 * different thread and range settings, turns each result or error into text, and demands equal
 * texts.
 */
#include "fuzz/harnesses.h"

#include "data/datareader.h"
#include "data/datatext.h"
#include "data/rangedcount.h"
#include "data/validity.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/find.h"
#include "topics/topicreading.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace faunapad::fuzz {

namespace {

// It aborts rather than throws, so a broken invariant inside refusalIsFine cannot be caught there
// as a refusal.
void require(bool condition, const char *invariant)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}

void writeInput(const char *fileName, const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(fileName, "wb");
    require(file != nullptr, "the input file can be created");
    // An empty input skips fwrite, as data need not point to anything then, and still leaves an
    // empty file in place of the previous input.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes buffered bytes, so its result counts as part of the write.
    require(std::fclose(file) == 0 && written, "the input file can be written");
}

// Runs one reading step; a refusal with a message is an outcome like any other.
template <typename Step> void refusalIsFine(Step step)
{
    // Only Error is swallowed. Any other exception leaves the harness and so still shows up as a
    // failure.
    try {
        step();
    } catch (const Error &) {
    }
}

// What a find gives, as text: its result with every mark, or its error.
std::string findOutcome(const FindQuery &query, const FindPassShape &shape)
{
    try {
        // Each call opens the body anew, so every shape starts from the same place, and a refusal
        // while opening is part of the compared outcome too.
        DataReader data = openWorkingBody();
        const FoundTopics found = findTopics(data, query, MaxTopicListLength, shape);
        std::string outcome =
            std::to_string(found.count) + ' ' + found.shown.text.toString().toStdString() + '\n';
        // One digit per character holds both marks: 0 for none, 1 for a name, 2 for a hit, 3 for a
        // name that is also a hit. A mark shifted by a single character therefore changes the
        // text.
        for (int at = 0; at < found.shown.text.size(); ++at)
            outcome += static_cast<char>('0' + found.shown.names.isMarked(at) +
                                         2 * found.shown.hits.isMarked(at));
        return outcome;
    } catch (const Error &error) {
        return std::string("error: ") + error.what();
    }
}

// However a find is cut into batches, read in ranges and shared out to threads, it finds, marks
// and reports what the calling thread alone does.
void findSharedAsAlone()
{
    const FindQuery query(QStringLiteral("a \u00e9 hum 0"));
    // The reference run has no extra threads and a batch size of 2 to the power 40 bytes. The
    // shift starts from a size_t because an int is too narrow for it. The other shapes build on
    // one another: three threads with one-byte batches, then rangePieces of 1, then stripePieces
    // of 1 as well.
    FindPassShape alone = defaultFindPassShape();
    alone.threads = 0;
    alone.batchBytes = std::size_t{1} << 40;
    FindPassShape shared = defaultFindPassShape();
    shared.threads = 3;
    shared.batchBytes = 1;
    FindPassShape inRanges = shared;
    inRanges.rangePieces = 1;
    FindPassShape inRangesOfOneRead = inRanges;
    inRangesOfOneRead.stripePieces = 1;
    const std::string outcome = findOutcome(query, alone);
    require(findOutcome(query, shared) == outcome, "a find shared out finds what one thread finds");
    require(findOutcome(query, inRanges) == outcome,
            "a find read in ranges finds what one thread finds");
    require(findOutcome(query, inRangesOfOneRead) == outcome,
            "a find read in ranges of one read finds what one thread finds");
}

// What a search gives, as text: where it stopped and the line after, or its error.
template <typename Search> std::string searchOutcome(Search search)
{
    try {
        DataReader data = openWorkingBody();
        const TopicMatch match = search(data);
        std::string outcome = std::to_string(match.found) + ' ' + std::to_string(match.ordinal) +
                              ' ' + match.name + '\n';
        // The line read after a hit shows where the search left the reader. Two searches that
        // report the same topic but leave the reader in different places would otherwise compare
        // equal.
        if (match.found)
            outcome += data.readDataLine();
        return outcome;
    } catch (const Error &error) {
        return std::string("error: ") + error.what();
    }
}

// However a search is shared out in ranges, it stops, finds and fails where one thread does.
void searchSharedAsAlone()
{
    const RangeSplit alone{};
    const RangeSplit shared{3, 0, 1, FileChunk::Size};
    std::string first;
    // A refusal leaves first empty, so the comparisons below still run when the file has no
    // readable second name. The keywords then are a name from the file where there is one, a
    // made-up name and the empty text.
    refusalIsFine([&] { first = nameOfTopic(2, alone); });
    for (const std::string &keyword : {first, std::string("NO SUCH NAME"), std::string()}) {
        const auto whole = [&](const RangeSplit &split) {
            return searchOutcome([&](DataReader &d) { return findTopic(d, keyword, 0, split); });
        };
        require(whole(shared) == whole(alone), "a search shared out stops where one thread does");
        const auto upTo = [&](const RangeSplit &split) {
            return searchOutcome(
                [&](DataReader &d) { return findTopicNamedAt(d, keyword, 2, split); });
        };
        require(upTo(shared) == upTo(alone), "a step's search shared out stops where one does");
    }
    // Moving by ordinal needs no keyword, so it is compared once, outside the loop.
    const auto moved = [&](const RangeSplit &split) {
        return searchOutcome([&](DataReader &d) { return moveToTopic(d, 3, split); });
    };
    require(moved(shared) == moved(alone), "a move shared out stops where one thread does");
}

// What the topic list gives, as text: its characters and which of them are names, or its error.
std::string listOutcome(std::size_t bound, const RangeSplit &split)
{
    try {
        const LinkedText list = topicNameList(bound, split);
        std::string outcome = list.text.toString().toStdString() + '\n';
        // The loop runs one offset past the last character, so a mark at the very end of the text
        // is compared as well. An empty list still gives one digit.
        for (int offset = 0; offset <= list.text.size(); ++offset)
            outcome += list.names.isMarked(offset) ? '1' : '0';
        return outcome;
    } catch (const Error &error) {
        return std::string("error: ") + error.what();
    }
}

// However the list is shared out in blocks, it is the list one thread builds, refused alike.
void listSharedAsAlone()
{
    const RangeSplit alone{};
    const RangeSplit shared{3, 0, 0, 2, 3};
    const RangeSplit reads{2, 0, 0, FileChunk::Size, 1};
    // The small bound of 40 puts the limit within reach of short inputs. Whatever the one-thread
    // list does there, be it a list or an error text, both splits must repeat.
    for (const std::size_t bound : {MaxTopicListLength, std::size_t{40}}) {
        const std::string outcome = listOutcome(bound, alone);
        require(listOutcome(bound, shared) == outcome, "a list shared out is the one-thread list");
        require(listOutcome(bound, reads) == outcome, "a list shared out is the one-thread list");
    }
}

// The view is checked before the reader is asked for anything more. An empty line and one of
// exactly MaxLineLength bytes both pass.
void checkLine(std::string_view line)
{
    require(line.size() <= MaxLineLength, "a line is at most MaxLineLength bytes");
    require(line.find('\r') == std::string_view::npos, "a line holds no CR");
}

// The order matters: stepFor casts a two-bit number to this type, so there must be an enumerator
// for each of 0 to 3, and reordering them changes what stored inputs exercise.
enum class ReadStep { Field, Line, SkipHeader, HeaderField };

ReadStep stepFor(std::uint8_t plan, int i)
{
    // Each step takes two bits of the plan, lowest first, and the plan repeats after four steps.
    // Plan 0xE4 gives Field, Line, SkipHeader, HeaderField for steps 0 to 3, and step 4 is Field
    // again.
    return static_cast<ReadStep>((plan >> (2 * (i % 4))) & 3);
}

void readSteps(DataReader &reader, std::uint8_t plan)
{
    long lastLine = reader.lineNumber();
    // The loop ends at the end of the file or when a step throws, which the caller accepts as a
    // refusal.
    for (int i = 0; !reader.atEnd(); ++i) {
        switch (stepFor(plan, i)) {
        case ReadStep::Field:
            require(reader.readField().size() <= MaxLineLength, "a field fits the cap");
            break;
        case ReadStep::Line:
            checkLine(reader.readDataLine());
            break;
        case ReadStep::SkipHeader:
            reader.skipHeader();
            break;
        case ReadStep::HeaderField:
            // The argument cycles through 1 to 5 with the step count. With plan 0xE4, steps 3, 7
            // and 11 ask for 4, 3 and 2.
            require(reader.readHeaderField(1 + i % 5).size() <= MaxLineLength,
                    "a header field fits the cap");
            break;
        }
        require(reader.lineNumber() >= lastLine, "line numbers never go back");
        lastLine = reader.lineNumber();
    }
}

// All three header reads go through one HeaderReader over one open file, and the first refusal
// skips the rest. The converted values are dropped, since only a crash or a foreign exception
// matters here.
void readAsStartUp()
{
    DataReader data = openWorkingData();
    HeaderReader header(data);
    validUntilOf(header.read(HeaderField::ValidUntil), ScrambledDataFile);
    fromDataText(header.read(HeaderField::Welcome));
    header.read(HeaderField::Unused);
    data.close();
}

// A search for `keyword` with everything a hit reads; returns the ordinal reached.
int searchFor(const std::string &keyword)
{
    DataReader data = openWorkingBody();
    const TopicMatch match = findTopic(data, keyword, 0);
    require(match.ordinal >= 0, "ordinals are not negative");
    if (match.found) {
        require(match.name == keyword, "a hit carries the keyword's name");
        require(match.ordinal >= 1, "a hit has an ordinal");
        const std::string_view pictureLine = readRecordLine(data, match.name, "picture");
        // A refused picture name is caught here and not by the caller, so the description after it
        // is still read. The picture line is a view, and its last use comes before the next read
        // from data.
        refusalIsFine([&] {
            const std::string picture = pictureFileFor(pictureLine, match.name);
            const std::string stem = toFileSystemName(pictureLine);
            require(isPlainFileName(stem), "only plain names pass");
            require(picture == stem + ".img", "the ending is added");
        });
        fromDataText(readRecordLine(data, match.name, "description"));
    }
    data.close();
    return match.ordinal;
}

// Stepping shows a name by putting it into the keyword box as text and searching for that
// text, so every name must come back from the screen's text unchanged.
void checkNameRoundTrip(const std::string &name)
{
    const std::optional<std::string> back = toDataText(fromDataText(name));
    require(back && *back == name, "a topic name survives the trip through the keyword box");
}

// The step goes to the topic after ordinal, so 0 means the first topic. The name is checked before
// the search because the search relies on it being unchanged.
void stepFrom(int ordinal)
{
    const std::string name = nameOfTopic(ordinal + 1);
    checkNameRoundTrip(name);
    searchFor(name);
}

// The picture arrows find a topic again by its ordinal and name its numbered pictures.
void findPicturesOf(int ordinal)
{
    const std::optional<TopicPictureLine> topic = pictureLineOfTopic(ordinal);
    if (!topic)
        return;
    // Two separate ways of counting topics must agree on the name. A refusal here passes to the
    // caller, unlike one of the picture name below.
    require(topic->name == nameOfTopic(ordinal), "the arrows find the topic a step finds");
    refusalIsFine([&] {
        const std::string picture = pictureFileFor(topic->pictureLine, topic->name, 2);
        require(picture == toFileSystemName(topic->pictureLine) + ".2.img",
                "a numbered picture lies beside it");
    });
}

} // namespace

void readFieldsAndLines(const std::uint8_t *data, std::size_t size)
{
    // Without a first byte there is no plan to follow. A single byte is enough: it is the plan,
    // and the file is then empty.
    if (size == 0)
        return;
    writeInput("fields.txt", data + 1, size - 1);
    DataReader reader("fields.txt");
    refusalIsFine([&] {
        reader.open();
        readSteps(reader, data[0]);
    });
}

void passOverWorkingData(const std::uint8_t *data, std::size_t size)
{
    writeInput(WorkingDataFile, data, size);
    // Each reading has its own refusalIsFine, so a file refused by one feature still reaches the
    // next. The steps within one block depend on each other and end together at the first refusal.
    refusalIsFine(readAsStartUp);
    refusalIsFine([] { fromDataText(readWorkingHeaderField(HeaderField::Version)); });
    refusalIsFine([] { fromDataText(readWorkingHeaderField(HeaderField::ChartText)); });
    refusalIsFine([] {
        const int reached = searchFor(nameOfTopic(1));
        stepFrom(reached);
        stepFrom(0);
    });
    refusalIsFine([] { searchFor("NO SUCH NAME"); });
    refusalIsFine([] {
        findPicturesOf(1);
        findPicturesOf(2);
    });
    refusalIsFine([] { topicNameList(); });
    // These three need no wrapper, because their outcome functions turn an Error into text to
    // compare.
    findSharedAsAlone();
    searchSharedAsAlone();
    listSharedAsAlone();
}

void checkPlainFileName(const std::uint8_t *data, std::size_t size)
{
    const std::string_view name(reinterpret_cast<const char *>(data), size);
    // Only accepted names are held to the rules below; a refused name ends the run quietly.
    if (!isPlainFileName(name))
        return;
    require(!name.empty() && name.size() <= MaxFileNameLength, "a plain name has a sane length");
    require(name != "." && name != "..", "a plain name is not a folder step");
    // The length is given explicitly because the NUL belongs to the set and would otherwise end
    // the literal.
    require(name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos,
            "a plain name holds no separator or NUL");
    const std::filesystem::path path{std::string(name)};
    require(!path.has_parent_path() && path.filename() == path,
            "a plain name stays in the current folder");
}

} // namespace faunapad::fuzz

namespace faunapad::fuzz {

// Works from memory, without a file. Bytes that are no acceptable picture may be refused, but a
// picture that is returned must meet all the conditions.
void loadPictureBytes(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    refusalIsFine([&] {
        const QImage picture = decodePicture(bytes, "fuzz.img");
        require(!picture.isNull(), "a loaded picture has pixels");
        require(picture.width() <= MaxPictureSide && picture.height() <= MaxPictureSide,
                "a loaded picture is within the side limit");
        require(picture.format() == QImage::Format_RGB32 ||
                    picture.format() == QImage::Format_ARGB32_Premultiplied,
                "a loaded picture is in the screen's format");
    });
}

// Nothing is caught here: every byte sequence must convert, so an Error counts as a failure. The
// limit on the quoted text does not depend on size, so it holds for long inputs too.
void convertCodePage(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QString text = fromDataText(bytes);
    require(static_cast<std::size_t>(text.size()) == size, "one character for every byte");
    const std::optional<std::string> back = toDataText(text);
    require(back && *back == bytes, "every byte comes back from the screen's text");
    require(quotedDataText(bytes).size() <= 4 * (MaxQuotedLength + 3), "a quoted text stays short");
}

} // namespace faunapad::fuzz
