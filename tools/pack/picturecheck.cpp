/*
 * Lists a content folder's pictures by stem once, in the constructor, and answers questions about
 * them from that list and a cache of loaded pictures. Listing and loading errors become findings
 * or problem texts instead of exceptions. Order matters: examine, hintFor and pictureCount serve
 * the topics first, checkVariants then adds larger drawings to the used pictures, and reportUnused
 * comes last because it relies on the used set, the picture counts and the hints gathered before.
 */
#include "tools/pack/picturecheck.h"

#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "tools/pack/filebytes.h"
#include "tools/pack/messages.h"
#include "tools/pack/pictureformat.h"

#include <algorithm>
#include <optional>

namespace faunapad::pack {

namespace {

namespace fs = std::filesystem;

// Name of the decoded copy of a scrambled picture in the private folder.
constexpr char DecodedPicture[] = "picture";

// Works byte by byte and serves as a search key, not for display. The unsigned char matters:
// tolower is undefined for the negative values a plain char may hold.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isVariantScale(int scale)
{
    return std::find(PictureVariantScales.begin(), PictureVariantScales.end(), scale) !=
           PictureVariantScales.end();
}

// Why the device would not show `drawn` as the drawing of `original` at `scale`, or empty.
std::string variantProblem(const std::string &stem, const PictureState &original,
                           const PictureState &drawn, int scale)
{
    // Comes first because a picture that did not load has no size or format to compare.
    if (!drawn.problem.empty())
        return messages::drawingCannotBeShown(stem, scale, drawn.problem);
    // The size must match exactly: a 40 x 30 picture needs 80 x 60 at scale 2, and 80 x 59 is
    // refused.
    if (drawn.size != original.size * scale)
        return messages::drawingWrongSize(stem, scale, drawn.size, original.size);
    // Families are compared, not formats: a png drawing of a bmp picture passes, a jpeg one does
    // not.
    if (formatFamily(drawn.format) != formatFamily(original.format))
        return messages::drawingWrongKind(stem, scale, drawn.format, original.format);
    return {};
}

// The scale is split off before the number, so "bee.2@2x" is explained as a drawing of "bee.2" and
// not as a numbered picture. `pictureCounts` holds the topics' pictures alone, so "start.2"
// belongs to no topic even though the device shows "start".
std::string whyUnused(const std::string &stem, const std::map<std::string, int> &pictureCounts)
{
    if (const std::optional<VariantStem> variant = splitVariantStem(stem)) {
        if (!isVariantScale(variant->scale))
            return messages::drawingAtUnusedScale();
        return messages::drawingOfUnusedPicture(std::string(variant->stem), variant->scale);
    }
    const std::optional<NumberedStem> numbered = splitNumberedStem(stem);
    if (!numbered)
        return messages::PictureNotUsed;
    const std::string base(numbered->stem);
    const auto topic = pictureCounts.find(base);
    if (topic == pictureCounts.end())
        return messages::numberedPictureOfNoTopic(base, numbered->number);
    if (numbered->number > MaxPictureNumber)
        return messages::pictureBeyondLast(MaxPictureNumber);
    // The count ends at the first gap, so count + 1 is the missing number: with "ant", "ant.2" and
    // "ant.4" the count is 2 and "ant.3" is named.
    return messages::pictureAfterGap(numberedPictureStem(base, topic->second + 1));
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

// Failed loads are cached as well, so a broken picture is not decoded again. The reference stays
// valid while further pictures are examined, because std::map does not move its elements;
// checkVariants holds one across a second call.
const PictureState &PictureChecker::examine(const std::string &stem)
{
    auto known = m_states.find(stem);
    if (known == m_states.end())
        known = m_states.emplace(stem, load(stem)).first;
    return known->second;
}

std::string PictureChecker::placeOf(const std::string &stem) const
{
    // A plain picture may have any of several extensions, so a missing one can be placed only in
    // its folder.
    if (m_form == ContentForm::Scrambled)
        return scrambledFile(stem).string();
    return pictureFolder().string();
}

// Records the picture it points at in m_hinted, so it has to run before reportUnused. The
// extension is tried first: "bee.bmp" leads to "bee" when that stem is listed, and "Cat" then
// leads to "cat" through the lower-case index.
std::string PictureChecker::hintFor(const std::string &stem)
{
    const fs::path withExtension(stem);
    if (withExtension.has_extension() && m_files.count(withExtension.stem().string()) > 0) {
        m_hinted.insert(withExtension.stem().string());
        return messages::leaveExtensionOff(withExtension.stem().string());
    }
    const auto sameLetters = m_stemsByLowerCase.find(lowerCase(stem));
    if (sameLetters != m_stemsByLowerCase.end()) {
        const std::string &found = sameLetters->second;
        m_hinted.insert(found);
        return messages::differsOnlyInCase(listedNames(m_files.at(found)));
    }
    return {};
}

// Looks names up in the listing and loads nothing, so a numbered picture that is broken still
// counts.
int PictureChecker::pictureCount(const std::string &stem) const
{
    return countPictures(
        [this, &stem](int number) { return m_files.count(numberedPictureStem(stem, number)); });
}

void PictureChecker::checkVariants(ContentReport &report)
{
    // A copy, because the loop inserts into report.usedPictures; walking the live set would visit
    // the drawings too and look for drawings of drawings.
    const std::set<std::string> pictures = report.usedPictures;
    for (const std::string &stem : pictures) {
        for (const int scale : PictureVariantScales) {
            const std::string variant = pictureVariantStem(stem, scale);
            if (m_files.count(variant) == 0)
                continue;
            // Counts as used before it is checked, so a drawing that does not fit gives one error
            // and not a warning from reportUnused as well.
            report.usedPictures.insert(variant);
            // A picture that does not show is an error of its own; its drawings wait for it.
            const PictureState &original = examine(stem);
            if (!original.problem.empty())
                continue;
            const std::string problem = variantProblem(stem, original, examine(variant), scale);
            if (problem.empty())
                ++report.variantCount;
            else
                addFinding(report.findings, Severity::Error, fileOf(variant), 0, problem);
        }
    }
}

void PictureChecker::reportUnused(const ContentReport &report, Findings &findings) const
{
    const std::string &consequence =
        m_form == ContentForm::Plain ? messages::UnusedInSources : messages::UnusedInDeviceFolder;
    for (const auto &[stem, files] : m_files) {
        if (isUsedPicture(stem, report.usedPictures) || isHinted(stem))
            continue;
        const std::string reason = whyUnused(stem, report.pictureCounts);
        // Two formats sharing an unused stem each get a warning.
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
    // A hint to "cat" covers "cat.2" as well, since correcting the topic's picture line would
    // bring both into use.
    const std::optional<NumberedStem> numbered = splitNumberedStem(stem);
    return m_hinted.count(numbered ? std::string(numbered->stem) : stem) > 0;
}

void PictureChecker::listPlainPictures(Findings &findings)
{
    std::error_code error;
    // With an error_code the test gives false instead of throwing when the folder cannot be looked
    // at.
    if (!fs::is_directory(pictureFolder(), error)) {
        m_folderMissing = true;
        addFinding(findings, Severity::Error, pictureFolder().string(), 0,
                   messages::noPictureFolder());
        return;
    }
    // If listing throws, m_files stays empty and the check goes on, so the other problems are
    // still found.
    try {
        m_files = plainPicturesByStem(pictureFolder());
    } catch (const Error &failure) {
        addFinding(findings, Severity::Error, pictureFolder().string(), 0, failure.what());
    }
    for (const auto &[stem, files] : m_files) {
        if (files.size() > 1)
            addFinding(findings, Severity::Error, pictureFolder().string(), 0,
                       messages::picturesShareName(listedNames(files), stem + PictureFileEnding));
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
    // emplace keeps the stem met first when several differ only in case; a hint then names that
    // one.
    for (const auto &[stem, files] : m_files)
        m_stemsByLowerCase.emplace(lowerCase(stem), stem);
}

fs::path PictureChecker::scrambledFile(const std::string &stem) const
{
    return m_folder / (stem + PictureFileEnding);
}

// The file a finding about the picture `stem` names.
std::string PictureChecker::fileOf(const std::string &stem) const
{
    if (m_form == ContentForm::Scrambled)
        return scrambledFile(stem).string();
    // `at` throws for a stem that is not listed; checkVariants asks only after finding the stem in
    // m_files.
    return m_files.at(stem).front().string();
}

PictureState PictureChecker::load(const std::string &stem) const
{
    // Without the folder every picture is missing; that is one error, reported already.
    if (m_folderMissing)
        return {};
    try {
        return m_form == ContentForm::Scrambled ? loadScrambled(stem) : loadPlain(stem);
    } catch (const Error &failure) {
        return {failure.what(), {}, {}};
    }
}

PictureState PictureChecker::loadScrambled(const std::string &stem) const
{
    const fs::path file = scrambledFile(stem);
    std::error_code error;
    if (!fs::exists(file, error))
        return {messages::pictureMissing(file.string()), {}, {}};
    const int scale = pictureScaleOf(stem);
    // All scrambled pictures share one decoded file, which the next load replaces, so size and
    // format are both read before returning.
    DecodeFile(file.string(), m_decoded.string(), maxPictureFileSizeAt(scale));
    const QSize size = loadPicture(m_decoded.string(), file.string(), scale).size();
    return {{}, size, pictureFormatOf(readFileStart(m_decoded.string(), PictureFormatProbeSize))};
}

PictureState PictureChecker::loadPlain(const std::string &stem) const
{
    const auto files = m_files.find(stem);
    if (files == m_files.end())
        return {messages::noSuchPicture(stem, pictureFolder().string()), {}, {}};
    PictureState state;
    // Loads each file of the stem so that a broken one is noticed whichever format it has; the
    // last one's size and format are kept.
    for (const fs::path &file : files->second) {
        state.size = loadPicture(file.string(), file.string(), pictureScaleOf(stem)).size();
        state.format = pictureFormatOf(readFileStart(file.string(), PictureFormatProbeSize));
    }
    return state;
}

} // namespace faunapad::pack
