/*
 * Answers the find and show commands by running the device's own topic search over a content
 * folder. Either form of folder is first turned into one plain file in a temporary folder, so the
 * same reader and search serve both. The reader then stands at the first line after the header,
 * and each lookup reads on from there with a fresh DeviceFormData. Nothing found is a normal
 * result with `found` false; an unreadable file throws.
 */
#include "tools/pack/lookup.h"

#include "data/datareader.h"
#include "data/datatext.h"
#include "data/upcase.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/sourcetext.h"
#include "topics/find.h"
#include "topics/topicreading.h"

#include <QString>
#include <QTemporaryDir>

#include <filesystem>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// The folder's data file in the device's form, in a private temporary folder that lives as long
// as this does, opened past its header.
class DeviceFormData
{
public:
    DeviceFormData(const fs::path &folder, ContentForm form)
        : m_file(folder / (form == ContentForm::Plain ? PlainDataFile : ScrambledDataFile))
    {
        // Checked before anything is written, since the paths below depend on the folder.
        if (!m_work.isValid())
            throw Error(
                messages::cannotMakeFolderForDecodedFiles(m_work.errorString().toStdString()));
        const std::string plain = m_work.filePath(QLatin1String(PlainDataFile)).toStdString();
        // A plain source is brought into the device's form, a scrambled one is decoded. Both are
        // held to the same size limit.
        if (form == ContentForm::Plain)
            writeNewFile(plain,
                         toDeviceForm(readFileBytes(m_file.string(), MaxDataFileSize)).bytes);
        else
            DecodeFile(m_file.string(), plain, MaxDataFileSize);
        // Made only now because the file has to exist first; its messages name the folder's own
        // data file, not the temporary copy.
        m_reader.emplace(plain, inQuotes(m_file.string()));
        m_reader->open();
        m_reader->skipHeader();
    }

    DataReader &body() { return *m_reader; }

private:
    fs::path m_file;
    QTemporaryDir m_work;
    // Declared after m_work, so it is destroyed first and the file is closed before its folder is
    // removed.
    std::optional<DataReader> m_reader;
};

// The picture files of a topic, as the device counts them: its own, then the numbered ones up
// to the first missing number. A source picture may stand in more than one format.
std::vector<fs::path> topicPictureFiles(const fs::path &folder, ContentForm form,
                                        std::string_view pictureLine, const std::string &name)
{
    std::vector<fs::path> files;
    if (form == ContentForm::Scrambled) {
        // Only the existence of the files is tested; the count then bounds the loop that builds
        // the paths.
        const int count = countPictures([&](int number) {
            return fs::exists(folder / pictureFileFor(pictureLine, name, number));
        });
        for (int number = FirstPictureNumber; number <= count; ++number)
            files.push_back(folder / pictureFileFor(pictureLine, name, number));
        return files;
    }
    // Refuses a picture line that is no plain file name, as the device does.
    pictureFileFor(pictureLine, name);
    const PicturesByStem pictures = plainPicturesByStem(folder / PictureFolder);
    const std::string stem = toFileSystemName(pictureLine);
    for (int number = FirstPictureNumber; number <= MaxPictureNumber; ++number) {
        // The first number without a file ends the search: if the second picture is missing, a
        // third one is not listed. Each number adds all its formats.
        const auto group = pictures.find(numberedPictureStem(stem, number));
        if (group == pictures.end())
            break;
        files.insert(files.end(), group->second.begin(), group->second.end());
    }
    return files;
}

std::string toTerminal(const QString &text)
{
    return text.toStdString();
}

} // namespace

Lookup findInContentFolder(const std::string &folder, ContentForm form, const std::string &words)
{
    const FindQuery query(QString::fromStdString(words));
    Lookup lookup;
    // Without words to look for, the data file is not even opened.
    if (query.empty())
        return lookup;
    DeviceFormData data(folder, form);
    const FoundTopics found = findTopics(data.body(), query);
    lookup.found = found.count > 0;
    if (lookup.found)
        lookup.text = toTerminal(found.shown.text.toString()) + '\n';
    return lookup;
}

Lookup showTopic(const std::string &folder, ContentForm form, const std::string &name)
{
    QString keyword = QString::fromStdString(name);
    // Only a to z are raised, as the device does with a keyword; other letters must be typed as
    // they stand in the file.
    for (QChar &c : keyword)
        c = QChar(upcaseAToZ(c.unicode()));
    DeviceFormData data(folder, form);
    const TopicMatch match = findTopic(data.body(), toDataText(keyword), 0);
    Lookup lookup;
    if (!match.found)
        return lookup;
    // The search leaves the reader just after the topic line, so the picture line has to be read
    // before the description. Both are copied into strings of their own.
    const std::string pictureLine(readRecordLine(data.body(), match.name, "picture"));
    const std::string description(readRecordLine(data.body(), match.name, "description"));
    lookup.found = true;
    // Shows the name as the file has it, not as it was typed.
    lookup.text =
        toTerminal(fromDataText(match.name)) + '\n' + toTerminal(fromDataText(description)) + '\n';
    for (const fs::path &file : topicPictureFiles(folder, form, pictureLine, match.name))
        lookup.text += file.string() + '\n';
    return lookup;
}

} // namespace faunapad::pack
