#include "tools/pack/picturecheck.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"

#include <algorithm>
#include <optional>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// Name of the decoded copy of a scrambled picture in the private folder.
constexpr char DecodedPicture[] = "picture";

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string whyUnused(const std::string &stem, const std::map<std::string, int> &pictureCounts)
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

} // namespace

PictureChecker::PictureChecker(const fs::path &folder, ContentForm form, const fs::path &workFolder,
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

const PictureState &PictureChecker::examine(const std::string &stem)
{
    auto known = m_states.find(stem);
    if (known == m_states.end())
        known = m_states.emplace(stem, load(stem)).first;
    return known->second;
}

std::string PictureChecker::placeOf(const std::string &stem) const
{
    if (m_form == ContentForm::Scrambled)
        return scrambledFile(stem).string();
    return pictureFolder().string();
}

std::string PictureChecker::hintFor(const std::string &stem)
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

int PictureChecker::pictureCount(const std::string &stem) const
{
    return countPictures(
        [this, &stem](int number) { return m_files.count(numberedPictureStem(stem, number)); });
}

void PictureChecker::reportUnused(const ContentReport &report, Findings &findings) const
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

fs::path PictureChecker::pictureFolder() const
{
    return m_folder / PictureFolder;
}

// A hint named the stem, or the stem of which this is a numbered picture.
bool PictureChecker::isHinted(const std::string &stem) const
{
    const std::optional<NumberedStem> numbered = splitNumberedStem(stem);
    return m_hinted.count(numbered ? std::string(numbered->stem) : stem) > 0;
}

void PictureChecker::listPlainPictures(Findings &findings)
{
    std::error_code error;
    if (!fs::is_directory(pictureFolder(), error)) {
        m_folderMissing = true;
        addFinding(findings, Severity::Error, pictureFolder().string(), 0,
                   "There is no folder " + inQuotes(PictureFolder) + " beside " +
                       inQuotes(PlainDataFile) + "; the pictures of a source folder belong in it.");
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

void PictureChecker::listScrambledPictures(Findings &findings)
{
    try {
        m_files = scrambledPicturesByStem(m_folder);
    } catch (const Error &failure) {
        addFinding(findings, Severity::Error, m_folder.string(), 0, failure.what());
    }
    indexByLowerCase();
}

void PictureChecker::indexByLowerCase()
{
    for (const auto &[stem, files] : m_files)
        m_stemsByLowerCase.emplace(lowerCase(stem), stem);
}

fs::path PictureChecker::scrambledFile(const std::string &stem) const
{
    return m_folder / (stem + PictureFileEnding);
}

PictureState PictureChecker::load(const std::string &stem) const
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

PictureState PictureChecker::loadScrambled(const std::string &stem) const
{
    const fs::path file = scrambledFile(stem);
    std::error_code error;
    if (!fs::exists(file, error))
        return {inQuotes(file.string()) + " is missing.", {}};
    DecodeFile(file.string(), m_decoded.string(), MaxPictureFileSize);
    return {{}, loadPicture(m_decoded.string(), file.string()).size()};
}

PictureState PictureChecker::loadPlain(const std::string &stem) const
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

} // namespace faunapad::pack
