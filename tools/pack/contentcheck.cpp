#include "contentcheck.h"

#include "contentfolder.h"
#include "datareader.h"
#include "datatext.h"
#include "decodefile.h"
#include "error.h"
#include "filename.h"
#include "showpicture.h"
#include "topicline.h"
#include "workingfiles.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// Names of the decoded copies in the private temporary folder.
constexpr char DecodedDataFile[] = "faunapad.txt";
constexpr char DecodedPicture[] = "picture";

bool hasLetterAToZ(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void addFinding(Findings &findings, Severity severity, const std::string &file, long line,
                std::string message)
{
    findings.push_back({severity, file, line, std::move(message)});
}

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
    }

    // Empty when the picture `stem` loads.
    const std::string &problemWith(const std::string &stem)
    {
        auto known = m_problems.find(stem);
        if (known == m_problems.end())
            known = m_problems.emplace(stem, findProblem(stem)).first;
        return known->second;
    }

    // Where the picture `stem` is looked for, for findings about a fixed picture.
    std::string placeOf(const std::string &stem) const
    {
        if (m_form == ContentForm::Scrambled)
            return scrambledFile(stem).string();
        return (m_folder / PictureFolder).string();
    }

private:
    void listPlainPictures(Findings &findings)
    {
        const fs::path pictureFolder = m_folder / PictureFolder;
        try {
            m_plainPictures = plainPicturesByStem(pictureFolder);
        } catch (const Error &failure) {
            addFinding(findings, Severity::Error, pictureFolder.string(), 0, failure.what());
        }
        for (const auto &[stem, files] : m_plainPictures) {
            if (files.size() > 1)
                addFinding(findings, Severity::Error, pictureFolder.string(), 0,
                           "The pictures " + listedNames(files) +
                               " share one name; the device can hold only one " +
                               inQuotes(stem + PictureFileEnding) + ".");
        }
    }

    fs::path scrambledFile(const std::string &stem) const
    {
        return m_folder / (stem + PictureFileEnding);
    }

    std::string findProblem(const std::string &stem) const
    {
        try {
            return m_form == ContentForm::Scrambled ? scrambledProblem(stem) : plainProblem(stem);
        } catch (const Error &failure) {
            return failure.what();
        }
    }

    std::string scrambledProblem(const std::string &stem) const
    {
        const fs::path file = scrambledFile(stem);
        std::error_code error;
        if (!fs::exists(file, error))
            return inQuotes(file.string()) + " is missing.";
        DecodeFile(file.string(), m_decoded.string());
        loadPicture(m_decoded.string(), file.string());
        return {};
    }

    std::string plainProblem(const std::string &stem) const
    {
        const auto files = m_plainPictures.find(stem);
        if (files == m_plainPictures.end())
            return "There is no picture " + inQuotes(stem) + " in " +
                   inQuotes((m_folder / PictureFolder).string()) + ".";
        for (const fs::path &file : files->second)
            loadPicture(file.string(), file.string());
        return {};
    }

    fs::path m_folder;
    ContentForm m_form;
    fs::path m_decoded;
    PicturesByStem m_plainPictures;
    std::map<std::string, std::string> m_problems;
};

// Reads the data file line by line as the device does and checks its header and records.
class DataChecker
{
public:
    DataChecker(std::string shownFile, PictureChecker &pictures, Findings &findings)
        : m_file(std::move(shownFile))
        , m_pictures(pictures)
        , m_findings(findings)
    {}

    void check(const std::string &plainFile)
    {
        DataReader data(plainFile, inQuotes(m_file));
        try {
            data.open();
        } catch (const Error &failure) {
            error(0, failure.what());
            return;
        }
        try {
            if (checkHeader(data))
                checkBody(data);
        } catch (const Error &failure) {
            error(data.lineNumber(), failure.what());
        }
        data.close();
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

    bool checkHeader(DataReader &data)
    {
        for (int count = 0; count < HeaderFieldCount; ++count) {
            const long line = data.lineNumber();
            if (data.atEnd())
                return headerCutShort(line, count, {});
            std::string field;
            try {
                field = data.readField();
            } catch (const Error &failure) {
                return headerCutShort(line, count, failure.what());
            }
            if (count == 0)
                checkValidUntil(field, line);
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

    void checkValidUntil(const std::string &field, long line)
    {
        if (!parseValidUntil(fromDataText(field)))
            error(line, "Header field 1, the valid-until date, is " + quotedDataText(field) +
                            ", which is not a date (write it as 2031-12-31).");
    }

    void checkBody(DataReader &data)
    {
        if (data.atEnd()) {
            error(data.lineNumber(), "There are no topics after the header.");
            return;
        }
        for (bool first = true; !data.atEnd(); first = false) {
            const long line = data.lineNumber();
            const std::string_view text = data.readDataLine();
            if (isTopicLine(text))
                startRecord(topicName(text), line);
            else if (first)
                error(line, "The first line after the header is not a topic line (~NAME).");
            else if (m_record)
                addRecordLine(text, line);
        }
        finishRecord();
    }

    void startRecord(std::string_view name, long line)
    {
        finishRecord();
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
        const auto [earlier, isNew] = m_nameLines.emplace(name, line);
        if (!isNew)
            error(line, "The topic name " + quotedDataText(name) + " is already used on line " +
                            std::to_string(earlier->second) + "; a search always finds that one.");
        else if (name < m_previousName)
            warning(line, "The topic " + quotedDataText(name) + " comes after " +
                              quotedDataText(m_previousName) +
                              ", out of alphabetical order; the arrows step through the topics "
                              "in file order.");
        if (hasLetterAToZ(name))
            warning(line, "The topic name " + quotedDataText(name) +
                              " has letters a to z; a search turns them into capitals in the "
                              "keyword, so it can never find this topic.");
        m_previousName = name;
    }

    void checkPicture(const Record &record)
    {
        const std::string topic = "The topic " + quotedDataText(record.name);
        if (!isPlainFileName(record.picture)) {
            error(record.pictureLine, topic + " names the picture " +
                                          quotedDataText(record.picture) +
                                          ", which is not a plain file name.");
            return;
        }
        const std::string &problem = m_pictures.problemWith(record.picture);
        if (!problem.empty())
            error(record.pictureLine, topic + " cannot show its picture: " + problem);
    }

    void error(long line, std::string message)
    {
        addFinding(m_findings, Severity::Error, m_file, line, std::move(message));
    }

    void warning(long line, std::string message)
    {
        addFinding(m_findings, Severity::Warning, m_file, line, std::move(message));
    }

    std::string m_file;
    PictureChecker &m_pictures;
    Findings &m_findings;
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

// The plain data file to read: the source itself, or its decoded copy.
std::optional<std::string> plainDataFile(const fs::path &folder, ContentForm form,
                                         const fs::path &workFolder, Findings &findings)
{
    if (form == ContentForm::Plain)
        return (folder / PlainDataFile).string();
    const std::string scrambled = (folder / ScrambledDataFile).string();
    const std::string decoded = (workFolder / DecodedDataFile).string();
    try {
        DecodeFile(scrambled, decoded);
    } catch (const Error &failure) {
        addFinding(findings, Severity::Error, scrambled, 0, failure.what());
        return std::nullopt;
    }
    return decoded;
}

void checkFixedPictures(PictureChecker &pictures, Findings &findings)
{
    for (const FixedPicture &fixed : fixedPictures()) {
        const std::string &problem = pictures.problemWith(fixed.stem);
        if (!problem.empty())
            addFinding(findings, Severity::Error, pictures.placeOf(fixed.stem), 0,
                       "The " + std::string(fixed.role) + " " + inQuotes(fixed.stem) +
                           " cannot be shown: " + problem);
    }
}

} // namespace

Findings checkContentFolder(const std::string &folder, ContentForm form)
{
    const QTemporaryDir work;
    const fs::path workFolder = workingFolderPath(work);
    const fs::path content(folder);
    Findings findings;

    PictureChecker pictures(content, form, workFolder, findings);
    const fs::path dataFile =
        content / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile);
    if (const auto plain = plainDataFile(content, form, workFolder, findings))
        DataChecker(dataFile.string(), pictures, findings).check(*plain);
    checkFixedPictures(pictures, findings);
    return findings;
}

} // namespace faunapad::pack
