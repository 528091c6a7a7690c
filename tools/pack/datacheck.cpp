/*
 * Checks one data file and fills a report as it goes: most faults in the text become findings
 * instead of exceptions, so one run can list many. checkDataFile makes a DataChecker, which opens
 * the reader, reads the fixed number of header fields and, only if those are sound, walks the
 * body. Each topic line closes the record before it and opens the next, and closing a record is
 * what checks its length and its pictures. The names, the open record and the shared header line
 * live in members, so a checker serves one file.
 */
#include "tools/pack/datacheck.h"

#include "data/datareader.h"
#include "data/datatext.h"
#include "data/topicline.h"
#include "data/upcase.h"
#include "data/validity.h"
#include "device/layout/devicelayout.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/picturefiles.h"
#include "tools/pack/messages.h"
#include "tools/pack/picturecheck.h"
#include "tools/pack/sourcetext.h"
#include "tools/pack/validuntil.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace faunapad::pack {

namespace {

using layout::PictureScreenSize;

// A character counts as a small letter when upcaseAToZ would change it.
bool hasLetterAToZ(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return upcaseAToZ(c) != c; });
}

// The name as a search compares it: the keyword's a to z are turned into capitals first, so
// this is the order a reader of the topic list expects.
std::string searchedForm(std::string name)
{
    for (char &c : name)
        c = upcaseAToZ(c);
    return name;
}

// Reads the data file line by line as the device does and checks its header and records.
class DataChecker
{
public:
    DataChecker(std::string shownFile, PictureChecker &pictures, const QDate &today,
                ContentReport &report)
        : m_file(std::move(shownFile))
        , m_pictures(pictures)
        , m_today(today)
        , m_report(report)
    {}

    // Returns true when the body was read to its end, so every picture it names is known.
    bool check(const std::string &plainFile)
    {
        // The bytes come from plainFile, while the reader is given the name under which the
        // findings are listed.
        DataReader data(plainFile, inQuotes(m_file));
        try {
            data.open();
        } catch (const Error &failure) {
            error(0, failure.what());
            return false;
        }
        // Stays false when the header is refused, which also skips the body, or when an Error ends
        // the reading half-way. In the second case the record then open is never finished, so its
        // picture may be unknown.
        bool wholeBody = false;
        try {
            wholeBody = checkHeader(data) && checkBody(data, plainFile);
        } catch (const Error &failure) {
            error(data.lineNumber(), failure.what());
        }
        data.close();
        return wholeBody;
    }

private:
    // The topic being read: its topic line, the picture line after it, and a count of what
    // follows.
    struct Record
    {
        std::string name;
        long line = 0;
        int lineCount = 0; // lines after the topic line
        std::string picture;
        long pictureLine = 0;
    };

    // A header field that begins on the line of the field before it: a comma outside double
    // quotes split that line.
    struct SharedLine
    {
        // Counted from 1; 0 means that no line has been shared so far.
        int field = 0;
        long line = 0;
    };

    // Returns false as soon as the fields cannot be matched to the header, since the body's start
    // is then unknown.
    bool checkHeader(DataReader &data)
    {
        bool blankLines = false;
        long previousLine = 0;
        for (int count = 0; count < HeaderFieldCount; ++count) {
            const long before = data.lineNumber();
            if (data.atEnd())
                return headerCutShort(before, count, {});
            std::string field;
            try {
                field = data.readField();
            } catch (const Error &failure) {
                return headerCutShort(before, count, failure.what());
            }
            const long line = data.fieldLine();
            blankLines = blankLines || line > before;
            if (isTopicLine(field))
                return headerTookTopicLine(count + 1, line, field, blankLines);
            if (line == previousLine && m_sharedLine.field == 0)
                m_sharedLine = {count + 1, line};
            previousLine = line;
            if (count == 0)
                checkValidUntil(field, line);
            // Kept as raw data text; whoever shows it has to convert it.
            if (count == 3)
                m_report.versionText = field;
        }
        return true;
    }

    // `fieldCount` is how many fields were read in full; `reason` is empty when the file simply
    // ended.
    bool headerCutShort(long line, int fieldCount, const std::string &reason)
    {
        error(line, messages::headerCutShort(fieldCount, reason));
        return false;
    }

    bool headerTookTopicLine(int field, long line, const std::string &topicLine, bool blankLines)
    {
        error(line, messages::headerTookTopicLine(field, topicLine, line, blankLines));
        return false;
    }

    void checkValidUntil(const std::string &field, long line)
    {
        // A date that cannot be read is first tested for complemented bytes, so that the more
        // exact message replaces the general one.
        const ValidUntilReading reading = readValidUntil(fromDataText(field), m_today);
        if (!reading.error.empty() && holdsComplementedDate(field))
            error(line, messages::ValidUntilComplemented);
        else if (!reading.error.empty())
            error(line, reading.error);
        for (const std::string &message : reading.warnings)
            warning(line, message);
        // Stored after an error too, so the report holds whatever date the reading gave, or none.
        m_report.validUntil = reading.date;
    }

    bool checkBody(DataReader &data, const std::string &plainFile)
    {
        if (data.atEnd()) {
            error(data.lineNumber(), messages::NoTopicsAfterHeader);
            // An empty body has still been read to its end: it names no pictures, so the set of
            // used ones is complete.
            return true;
        }
        for (bool first = true; !data.atEnd(); first = false) {
            // Taken before the read, which moves the reader on to the next line.
            const long line = data.lineNumber();
            const std::string_view text = data.readDataLine();
            // Only the very first line is reported as misplaced. Further lines before the first
            // topic line match no branch, so a header that is too long gives one error, not one
            // for each line.
            if (isTopicLine(text))
                startRecord(topicName(text), line);
            else if (first)
                error(line, firstLineNotTopicMessage(plainFile));
            else if (m_record)
                addRecordLine(text, line);
        }
        // No topic line follows the last record to close it.
        finishRecord();
        return true;
    }

    // Counts the fields before the first topic line, as a header reader that ran on would.
    std::string firstLineNotTopicMessage(const std::string &plainFile) const
    {
        std::string message = messages::FirstLineNotTopic;
        // A second reader starts again at the top, because the caller's is already past the
        // header. If the topic line turns up as the twelfth field, the count is 11.
        DataReader fields(plainFile, inQuotes(m_file));
        try {
            fields.open();
            int count = 0;
            while (!fields.atEnd()) {
                const std::string field = fields.readField();
                if (isTopicLine(field)) {
                    // With ten fields the header is right and only the body is wrong.
                    if (count != HeaderFieldCount)
                        message +=
                            ": " + messages::fieldsBeforeTopic(count, field, fields.fieldLine());
                    break;
                }
                ++count;
            }
        } catch (const Error &) {
            // A field the reader refuses ends the count; the message stays as far as it got.
        }
        if (message.back() != '.')
            message += ".";
        // A comma that splits one line makes two fields of it, so the header's count is used up
        // early and its last line lands in the body. The split is therefore named as well.
        if (m_sharedLine.field > 0)
            message += messages::fieldStartsAfterComma(m_sharedLine.field, m_sharedLine.line);
        return message;
    }

    void startRecord(std::string_view name, long line)
    {
        // The earlier record must be finished before m_record is overwritten.
        finishRecord();
        ++m_report.topicCount;
        m_record = Record{std::string(name), line, 0, {}, 0};
        checkName(m_record->name, line);
    }

    void addRecordLine(std::string_view text, long line)
    {
        // The first line after the topic line is the picture line; later ones are only counted.
        if (m_record->lineCount++ == 0) {
            m_record->picture.assign(text);
            m_record->pictureLine = line;
        }
    }

    void finishRecord()
    {
        if (!m_record)
            return;
        const Record &record = *m_record;
        // A record needs a picture line and a description. With one line only the description is
        // missing, so the picture is still checked below.
        if (record.lineCount < 2)
            error(record.line, messages::topicCutShort(record.name, record.lineCount == 0));
        if (record.lineCount > 0)
            checkPicture(record);
        // Ends the life of what `record` refers to, so it has to come last.
        m_record.reset();
    }

    void checkName(const std::string &name, long line)
    {
        const std::string searched = searchedForm(name);
        // Keyed by the name as written, not by its searched form. emplace keeps the first entry,
        // so a third use also points to the first line.
        const auto [earlier, isNew] = m_nameLines.emplace(name, line);
        if (!isNew)
            error(line, messages::nameAlreadyUsed(name, earlier->second));
        else if (searched < m_previousName)
            warning(line, messages::topicOutOfOrder(name, m_previousName));
        if (hasLetterAToZ(name))
            warning(line, messages::nameHasSmallLetters(name));
        if (!name.empty() && (name.front() == ' ' || name.back() == ' '))
            warning(line, messages::nameHasEdgeSpace(name, name.front() == ' '));
        // Set even when the name was out of order, so one stray topic does not flag all that
        // follow: after A, Z, B, C only B is warned about.
        m_previousName = searched;
    }

    // The picture line names its file as the device opens it: in the file system's spelling.
    void checkPicture(const Record &record)
    {
        const std::string picture = toFileSystemName(record.picture);
        if (!isPlainFileName(picture)) {
            error(record.pictureLine, messages::pictureNameNotPlain(record.name, record.picture));
            return;
        }
        // Noted before the picture is examined, so one with a problem still counts as used.
        m_report.usedPictures.insert(picture);
        const PictureState &state = m_pictures.examine(picture);
        if (!state.problem.empty())
            error(record.pictureLine, messages::topicCannotShowPicture(
                                          record.name, state.problem, m_pictures.hintFor(picture)));
        else
            checkPictureSize(record, std::nullopt, state.size);
        checkFurtherPictures(record, picture);
    }

    // The numbered pictures that follow the topic's own, up to the first missing number.
    void checkFurtherPictures(const Record &record, const std::string &picture)
    {
        const int count = m_pictures.pictureCount(picture);
        // Stored once for each picture but tallied for each topic: two topics sharing a picture
        // with a count of 3 give one entry here and add 2 to the tally for 3.
        m_report.pictureCounts[picture] = count;
        ++m_report.topicsByPictureCount[count];
        for (int number = FirstPictureNumber + 1; number <= count; ++number) {
            const std::string stem = numberedPictureStem(picture, number);
            m_report.usedPictures.insert(stem);
            const PictureState &state = m_pictures.examine(stem);
            // A further picture has no line of its own in the data file, so its findings point to
            // the topic's picture line.
            if (!state.problem.empty())
                error(record.pictureLine,
                      messages::topicCannotShowNumberedPicture(record.name, number, state.problem));
            else
                checkPictureSize(record, number, state.size);
        }
    }

    // `number` is that of a further picture, none for the topic's own.
    void checkPictureSize(const Record &record, std::optional<int> number, const QSize &size)
    {
        // One side over the limit is enough; a picture of exactly the screen's size passes.
        if (size.width() > PictureScreenSize.width() || size.height() > PictureScreenSize.height())
            warning(record.pictureLine, messages::pictureLargerThanScreen(record.name, number, size,
                                                                          PictureScreenSize));
    }

    void error(long line, std::string message)
    {
        addFinding(m_report.findings, Severity::Error, m_file, line, std::move(message));
    }

    void warning(long line, std::string message)
    {
        addFinding(m_report.findings, Severity::Warning, m_file, line, std::move(message));
    }

    std::string m_file;
    PictureChecker &m_pictures;
    QDate m_today;
    ContentReport &m_report;
    // Set by checkHeader and read when the first body line turns out not to be a topic line.
    SharedLine m_sharedLine;
    std::optional<Record> m_record;
    // In searched form; empty at the start, so the first name cannot be out of order.
    std::string m_previousName;
    std::unordered_map<std::string, long> m_nameLines;
};

} // namespace

bool checkDataFile(const std::string &shownFile, const std::string &plainFile,
                   PictureChecker &pictures, const QDate &today, ContentReport &report)
{
    return DataChecker(shownFile, pictures, today, report).check(plainFile);
}

} // namespace faunapad::pack
