#include "tools/pack/contentcheck.h"

#include "app/layout/devicelayout.h"
#include "data/datareader.h"
#include "data/datatext.h"
#include "data/topicline.h"
#include "data/validity.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/sourcetext.h"
#include "tools/pack/validuntil.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;
using layout::PictureScreenSize;

// Names of the decoded copies in the private temporary folder.
constexpr char DecodedDataFile[] = "faunapad.txt";
constexpr char DecodedPicture[] = "picture";

bool hasLetterAToZ(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The name as a search compares it: the keyword's a to z are turned into capitals first, so
// this is the order a reader of the topic list expects.
std::string searchedForm(std::string name)
{
    for (char &c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string sizeText(const QSize &size)
{
    return std::to_string(size.width()) + " \u00d7 " + std::to_string(size.height());
}

void addFinding(Findings &findings, Severity severity, const std::string &file, long line,
                std::string message)
{
    findings.push_back({severity, file, line, std::move(message)});
}

// What loading one picture gave: a problem that keeps it off the screen, or its size.
struct PictureState
{
    std::string problem; // empty when the picture loads
    QSize size;
};

// Finds and loads the pictures of one content folder by stem, each at most once, and says
// why one would not show on the device.
class PictureChecker
{
public:
    PictureChecker(const fs::path &folder, ContentForm form, const fs::path &workFolder,
                   Findings &findings)
        : m_folder(folder)
        , m_form(form)
        , m_decoded(workFolder / DecodedPicture)
    {
        if (form == ContentForm::Plain)
            listPlainPictures(findings);
        else
            listScrambledPictures(findings);
    }

    const PictureState &examine(const std::string &stem)
    {
        auto known = m_states.find(stem);
        if (known == m_states.end())
            known = m_states.emplace(stem, load(stem)).first;
        return known->second;
    }

    // The place findings about a fixed picture name.
    std::string placeOf(const std::string &stem) const
    {
        if (m_form == ContentForm::Scrambled)
            return scrambledFile(stem).string();
        return pictureFolder().string();
    }

    // A pointer to the picture the author probably meant, for a `stem` that names none: the
    // picture line with its extension, or a name that differs only in case. Such a picture
    // counts as used, so it is not reported a second time as one nothing uses.
    std::string hintFor(const std::string &stem)
    {
        const fs::path withExtension(stem);
        if (withExtension.has_extension() && m_files.count(withExtension.stem().string()) > 0) {
            m_hinted.insert(withExtension.stem().string());
            return " Leave the extension off the picture line: write " +
                   inQuotes(withExtension.stem().string()) + ".";
        }
        const auto sameLetters = m_stemsByLowerCase.find(lowerCase(stem));
        if (sameLetters != m_stemsByLowerCase.end()) {
            const std::string &found = sameLetters->second;
            m_hinted.insert(found);
            return " " + listedNames(m_files.at(found)) +
                   " differs from it only in capitals and small letters, which the device "
                   "tells apart.";
        }
        return {};
    }

    // How many pictures of the topic picture `stem` the device shows: the numbered ones
    // are counted up to the first missing number, as the device counts them.
    int pictureCount(const std::string &stem) const
    {
        return countPictures(
            [this, &stem](int number) { return m_files.count(numberedPictureStem(stem, number)); });
    }

    // Warns about every picture file the device never shows: one that `report` does not
    // name as used, such as a numbered picture after a gap or of a stem no topic names.
    void reportUnused(const ContentReport &report, Findings &findings) const
    {
        const std::string consequence =
            m_form == ContentForm::Plain ? "; it is left out of the device folder." : ".";
        for (const auto &[stem, files] : m_files) {
            if (isUsedPicture(stem, report.usedPictures) || isHinted(stem))
                continue;
            const std::string reason = whyUnused(stem, report.pictureCounts);
            for (const fs::path &file : files)
                addFinding(findings, Severity::Warning, file.string(), 0, reason + consequence);
        }
    }

private:
    fs::path pictureFolder() const { return m_folder / PictureFolder; }

    // A hint named the stem, or the stem of which this is a numbered picture.
    bool isHinted(const std::string &stem) const
    {
        const std::optional<NumberedStem> numbered = splitNumberedStem(stem);
        return m_hinted.count(numbered ? std::string(numbered->stem) : stem) > 0;
    }

    static std::string whyUnused(const std::string &stem,
                                 const std::map<std::string, int> &pictureCounts)
    {
        const std::optional<NumberedStem> numbered = splitNumberedStem(stem);
        if (!numbered)
            return "No topic and no part of the device uses this picture";
        const std::string base(numbered->stem);
        const auto topic = pictureCounts.find(base);
        if (topic == pictureCounts.end())
            return "No topic and no part of the device uses this picture: it is picture " +
                   std::to_string(numbered->number) + " of " + inQuotes(base) +
                   ", which no topic's picture line names";
        if (numbered->number > MaxPictureNumber)
            return "The device never shows this picture: it shows at most " +
                   std::to_string(MaxPictureNumber) + " pictures of a topic";
        return "The device never shows this picture: there is no picture " +
               inQuotes(numberedPictureStem(base, topic->second + 1)) +
               ", and a topic's pictures end at the first missing number";
    }

    void listPlainPictures(Findings &findings)
    {
        std::error_code error;
        if (!fs::is_directory(pictureFolder(), error)) {
            m_folderMissing = true;
            addFinding(findings, Severity::Error, pictureFolder().string(), 0,
                       "There is no folder " + inQuotes(PictureFolder) + " beside " +
                           inQuotes(PlainDataFile) +
                           "; the pictures of a source folder belong in it.");
            return;
        }
        try {
            m_files = plainPicturesByStem(pictureFolder());
        } catch (const Error &failure) {
            addFinding(findings, Severity::Error, pictureFolder().string(), 0, failure.what());
        }
        for (const auto &[stem, files] : m_files) {
            if (files.size() > 1)
                addFinding(findings, Severity::Error, pictureFolder().string(), 0,
                           "The pictures " + listedNames(files) +
                               " share one name; the device can hold only one " +
                               inQuotes(stem + PictureFileEnding) + ".");
        }
        indexByLowerCase();
    }

    void listScrambledPictures(Findings &findings)
    {
        try {
            m_files = scrambledPicturesByStem(m_folder);
        } catch (const Error &failure) {
            addFinding(findings, Severity::Error, m_folder.string(), 0, failure.what());
        }
        indexByLowerCase();
    }

    void indexByLowerCase()
    {
        for (const auto &[stem, files] : m_files)
            m_stemsByLowerCase.emplace(lowerCase(stem), stem);
    }

    fs::path scrambledFile(const std::string &stem) const
    {
        return m_folder / (stem + PictureFileEnding);
    }

    PictureState load(const std::string &stem) const
    {
        // Without the folder every picture is missing; that is one error, reported already.
        if (m_folderMissing)
            return {};
        try {
            return m_form == ContentForm::Scrambled ? loadScrambled(stem) : loadPlain(stem);
        } catch (const Error &failure) {
            return {failure.what(), {}};
        }
    }

    PictureState loadScrambled(const std::string &stem) const
    {
        const fs::path file = scrambledFile(stem);
        std::error_code error;
        if (!fs::exists(file, error))
            return {inQuotes(file.string()) + " is missing.", {}};
        DecodeFile(file.string(), m_decoded.string());
        return {{}, loadPicture(m_decoded.string(), file.string()).size()};
    }

    PictureState loadPlain(const std::string &stem) const
    {
        const auto files = m_files.find(stem);
        if (files == m_files.end())
            return {"There is no picture " + inQuotes(stem) + " in " +
                        inQuotes(pictureFolder().string()) + ".",
                    {}};
        PictureState state;
        for (const fs::path &file : files->second)
            state.size = loadPicture(file.string(), file.string()).size();
        return state;
    }

    fs::path m_folder;
    ContentForm m_form;
    fs::path m_decoded;
    bool m_folderMissing = false;
    PicturesByStem m_files;
    std::unordered_map<std::string, std::string> m_stemsByLowerCase;
    std::set<std::string> m_hinted;
    std::map<std::string, PictureState> m_states;
};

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
        DataReader data(plainFile, inQuotes(m_file));
        try {
            data.open();
        } catch (const Error &failure) {
            error(0, failure.what());
            return false;
        }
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
        int field = 0;
        long line = 0;
    };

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
            if (count == 3)
                m_report.versionText = field;
        }
        return true;
    }

    bool headerCutShort(long line, int fieldCount, const std::string &reason)
    {
        std::string message = "The header has only " + std::to_string(fieldCount) + " of its " +
                              std::to_string(HeaderFieldCount) + " fields.";
        if (!reason.empty())
            message += " " + reason;
        error(line, message);
        return false;
    }

    // " the header has 5 fields before ~ANT on line 6; it needs 10."
    static std::string fieldsBeforeTopic(int fieldCount, const std::string &topicLine, long line)
    {
        return "the header has " + std::to_string(fieldCount) + " fields before " +
               fromDataText(topicLine).toStdString() + " on line " + std::to_string(line) +
               "; it needs " + std::to_string(HeaderFieldCount) + ".";
    }

    bool headerTookTopicLine(int field, long line, const std::string &topicLine, bool blankLines)
    {
        std::string message = "Header field " + std::to_string(field) + " is the topic line " +
                              quotedDataText(topicLine) + ": " +
                              fieldsBeforeTopic(field - 1, topicLine, line);
        if (blankLines)
            message += " Blank lines are not fields: write \"\" for an empty one.";
        error(line, message);
        return false;
    }

    void checkValidUntil(const std::string &field, long line)
    {
        const ValidUntilReading reading = readValidUntil(fromDataText(field), m_today);
        if (!reading.error.empty() && holdsComplementedDate(field))
            error(line, "Header field 1 is a date only with every byte complemented: this data "
                        "file is scrambled where plain text belongs, or plain where the device "
                        "needs it scrambled (faunapad-pack build scrambles sources, unpack "
                        "decodes a device folder).");
        else if (!reading.error.empty())
            error(line, reading.error);
        for (const std::string &message : reading.warnings)
            warning(line, message);
        m_report.validUntil = reading.date;
    }

    bool checkBody(DataReader &data, const std::string &plainFile)
    {
        if (data.atEnd()) {
            error(data.lineNumber(), "There are no topics after the header.");
            return true;
        }
        for (bool first = true; !data.atEnd(); first = false) {
            const long line = data.lineNumber();
            const std::string_view text = data.readDataLine();
            if (isTopicLine(text))
                startRecord(topicName(text), line);
            else if (first)
                error(line, firstLineNotTopicMessage(plainFile));
            else if (m_record)
                addRecordLine(text, line);
        }
        finishRecord();
        return true;
    }

    // Counts the fields before the first topic line, as a header reader that ran on would.
    std::string firstLineNotTopicMessage(const std::string &plainFile) const
    {
        std::string message = "The first line after the header is not a topic line (~NAME)";
        DataReader fields(plainFile, inQuotes(m_file));
        try {
            fields.open();
            int count = 0;
            while (!fields.atEnd()) {
                const std::string field = fields.readField();
                if (isTopicLine(field)) {
                    // With ten fields the header is right and only the body is wrong.
                    if (count != HeaderFieldCount)
                        message += ": " + fieldsBeforeTopic(count, field, fields.fieldLine());
                    break;
                }
                ++count;
            }
        } catch (const Error &) {
            // A field the reader refuses ends the count; the message stays as far as it got.
        }
        if (message.back() != '.')
            message += ".";
        if (m_sharedLine.field > 0)
            message += " Header field " + std::to_string(m_sharedLine.field) +
                       " starts after a "
                       "comma on line " +
                       std::to_string(m_sharedLine.line) +
                       ": put a field that holds a comma in double quotes.";
        return message;
    }

    void startRecord(std::string_view name, long line)
    {
        finishRecord();
        ++m_report.topicCount;
        m_record.emplace();
        m_record->name.assign(name);
        m_record->line = line;
        checkName(m_record->name, line);
    }

    void addRecordLine(std::string_view text, long line)
    {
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
        if (record.lineCount < 2)
            error(record.line, "The topic " + quotedDataText(record.name) + " is cut short: its " +
                                   (record.lineCount == 0 ? "picture" : "description") +
                                   " line is missing.");
        if (record.lineCount > 0)
            checkPicture(record);
        m_record.reset();
    }

    void checkName(const std::string &name, long line)
    {
        const std::string searched = searchedForm(name);
        const auto [earlier, isNew] = m_nameLines.emplace(name, line);
        if (!isNew)
            error(line, "The topic name " + quotedDataText(name) + " is already used on line " +
                            std::to_string(earlier->second) + "; a search always finds that one.");
        else if (searched < m_previousName)
            warning(line, "The topic " + quotedDataText(name) + " comes after " +
                              quotedDataText(m_previousName) +
                              ", out of alphabetical order; the arrows step through the topics "
                              "in file order.");
        if (hasLetterAToZ(name))
            warning(line, "The topic name " + quotedDataText(name) +
                              " has letters a to z; a search turns them into capitals in the "
                              "keyword, so it can never find this topic.");
        if (!name.empty() && (name.front() == ' ' || name.back() == ' '))
            warning(line, "The topic name " + quotedDataText(name) +
                              (name.front() == ' ' ? " begins" : " ends") +
                              " with a space, which is part of the name: a search finds it only "
                              "when the keyword has the same space.");
        m_previousName = searched;
    }

    // The picture line names its file as the device opens it: in the file system's spelling.
    void checkPicture(const Record &record)
    {
        const std::string topic = "The topic " + quotedDataText(record.name);
        const std::string picture = toFileSystemName(record.picture);
        if (!isPlainFileName(picture)) {
            error(record.pictureLine, topic + " names the picture " +
                                          quotedDataText(record.picture) +
                                          ", which is not a plain file name.");
            return;
        }
        m_report.usedPictures.insert(picture);
        const PictureState &state = m_pictures.examine(picture);
        if (!state.problem.empty())
            error(record.pictureLine, topic + " cannot show its picture: " + state.problem +
                                          m_pictures.hintFor(picture));
        else
            checkPictureSize(record, topic + " has a picture", state.size);
        checkFurtherPictures(record, picture, topic);
    }

    // The numbered pictures that follow the topic's own, up to the first missing number.
    void checkFurtherPictures(const Record &record, const std::string &picture,
                              const std::string &topic)
    {
        const int count = m_pictures.pictureCount(picture);
        m_report.pictureCounts[picture] = count;
        ++m_report.topicsByPictureCount[count];
        for (int number = FirstPictureNumber + 1; number <= count; ++number) {
            const std::string stem = numberedPictureStem(picture, number);
            m_report.usedPictures.insert(stem);
            const PictureState &state = m_pictures.examine(stem);
            const std::string which = " picture " + std::to_string(number);
            if (!state.problem.empty())
                error(record.pictureLine,
                      topic + " cannot show its" + which + ": " + state.problem);
            else
                checkPictureSize(record, topic + " has as its" + which + " a picture", state.size);
        }
    }

    void checkPictureSize(const Record &record, const std::string &subject, const QSize &size)
    {
        if (size.width() > PictureScreenSize.width() || size.height() > PictureScreenSize.height())
            warning(record.pictureLine,
                    subject + " of " + sizeText(size) + " pixels, larger than the screen's " +
                        sizeText(PictureScreenSize) +
                        ": it covers the parts of the device around the screen.");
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
    SharedLine m_sharedLine;
    std::optional<Record> m_record;
    std::string m_previousName;
    std::unordered_map<std::string, long> m_nameLines;
};

fs::path workingFolderPath(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        throw Error("Cannot make a temporary folder for the decoded files: " +
                    folder.errorString().toStdString() + ".");
    return fs::path(folder.path().toStdString());
}

// The findings of turning a source data file into the device's form.
void reportConversion(const DeviceText &device, const std::string &sourceFile, Findings &findings)
{
    if (device.firstLineNotUtf8 > 0)
        addFinding(findings, Severity::Error, sourceFile, device.firstLineNotUtf8,
                   "The file starts with a UTF-8 byte-order mark, but this line is not UTF-8. "
                   "Save the file as UTF-8, or as Windows-1252 without the mark.");
    for (const UnencodableCharacter &c : device.unencodable)
        addFinding(findings, Severity::Error, sourceFile, c.line,
                   "Column " + std::to_string(c.column) + " holds " +
                       describedCharacter(c.codePoint) +
                       ", which the device cannot show: its text is Windows-1252.");
}

// A device data file written with LF line ends, which only a source may have.
void reportLoneLineFeed(const std::string &deviceBytes, const std::string &file, Findings &findings)
{
    if (const long line = firstLoneLineFeed(deviceBytes))
        addFinding(findings, Severity::Error, file, line,
                   "This line holds an LF without a CR before it: the device ends lines only "
                   "at CR or CR LF, so it reads the lines that follow as part of this one. "
                   "Build the device folder from sources with faunapad-pack build, which "
                   "writes CR LF.");
}

// The plain data file to read in the device's form: the source turned into it, or the
// decoded device file.
std::optional<std::string> plainDataFile(const fs::path &folder, ContentForm form,
                                         const fs::path &workFolder, Findings &findings)
{
    const std::string plain = (workFolder / DecodedDataFile).string();
    const fs::path file = folder / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile);
    try {
        if (form == ContentForm::Plain) {
            const DeviceText device = toDeviceForm(readFileBytes(file.string()));
            reportConversion(device, file.string(), findings);
            writeFileBytes(plain, device.bytes);
        } else {
            DecodeFile(file.string(), plain);
            reportLoneLineFeed(readFileBytes(plain), file.string(), findings);
        }
    } catch (const Error &failure) {
        addFinding(findings, Severity::Error, file.string(), 0, failure.what());
        return std::nullopt;
    }
    return plain;
}

void checkFixedPictures(PictureChecker &pictures, ContentReport &report)
{
    for (const FixedPicture &fixed : fixedPictures()) {
        report.usedPictures.insert(fixed.stem);
        const std::string &problem = pictures.examine(fixed.stem).problem;
        if (!problem.empty())
            addFinding(report.findings, Severity::Error, pictures.placeOf(fixed.stem), 0,
                       "The " + fixed.role + " " + inQuotes(fixed.stem) +
                           " cannot be shown: " + problem);
    }
}

bool isThere(const fs::path &path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// A folder that is not there, or one of the other form given for this one, is one error that
// says so, instead of one for every file it lacks.
std::optional<Finding> folderOfTheOtherForm(const fs::path &folder, ContentForm form)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return Finding{Severity::Error, folder.string(), 0, "There is no such folder."};
    if (form == ContentForm::Scrambled && !isThere(folder / ScrambledDataFile) &&
        (isThere(folder / PlainDataFile) || isThere(folder / PictureFolder)))
        return Finding{Severity::Error, folder.string(), 0,
                       "This is a source folder (" + std::string(PlainDataFile) + " and " +
                           PictureFolder + "/), not a device folder: check it with " +
                           "\u201cfaunapad-pack check --plain " + folder.string() + "\u201d."};
    if (form == ContentForm::Plain && !isThere(folder / PlainDataFile) &&
        isThere(folder / ScrambledDataFile))
        return Finding{Severity::Error, folder.string(), 0,
                       "This is a device folder (" + std::string(ScrambledDataFile) +
                           " and .img pictures), not a source folder: check it without " +
                           "--plain, as \u201cfaunapad-pack check " + folder.string() + "\u201d."};
    return std::nullopt;
}

// Orders the data file's findings by line; what concerns the file as a whole comes first.
void sortByLine(Findings &findings, const std::string &file)
{
    const auto firstOther =
        std::stable_partition(findings.begin(), findings.end(),
                              [&file](const Finding &finding) { return finding.file == file; });
    std::stable_sort(findings.begin(), firstOther,
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
}

} // namespace

ContentReport inspectContentFolder(const std::string &folder, ContentForm form, const QDate &today)
{
    const QTemporaryDir work;
    const fs::path workFolder = workingFolderPath(work);
    const fs::path content(folder);
    ContentReport report;
    if (const std::optional<Finding> wrongForm = folderOfTheOtherForm(content, form)) {
        report.findings.push_back(*wrongForm);
        return report;
    }

    Findings pictureListing;
    PictureChecker pictures(content, form, workFolder, pictureListing);
    const fs::path dataFile =
        content / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile);
    bool wholeBody = false;
    if (const auto plain = plainDataFile(content, form, workFolder, report.findings))
        wholeBody = DataChecker(dataFile.string(), pictures, today, report).check(*plain);
    sortByLine(report.findings, dataFile.string());
    report.findings.insert(report.findings.begin(), pictureListing.begin(), pictureListing.end());
    checkFixedPictures(pictures, report);
    // Which pictures are left over is known only once every record has been read.
    if (wholeBody)
        pictures.reportUnused(report, report.findings);
    return report;
}

std::string describeTopicPictures(const ContentReport &report)
{
    std::string text =
        std::to_string(report.topicCount) + (report.topicCount == 1 ? " topic" : " topics");
    const char *separator = " (";
    for (const auto &[pictures, topics] : report.topicsByPictureCount) {
        text += separator + std::to_string(topics) + " with " + std::to_string(pictures) +
                (pictures == 1 ? " picture" : " pictures");
        separator = ", ";
    }
    return report.topicsByPictureCount.empty() ? text : text + ")";
}

Findings checkContentFolder(const std::string &folder, ContentForm form, const QDate &today)
{
    return inspectContentFolder(folder, form, today).findings;
}

} // namespace faunapad::pack
