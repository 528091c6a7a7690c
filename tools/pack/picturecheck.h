#pragma once

#include "tools/pack/contentcheck.h"
#include "tools/pack/contentfolder.h"
#include "tools/pack/finding.h"

#include <QSize>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace faunapad::pack {

// What loading one picture gave: a problem that keeps it off the screen, or its size.
struct PictureState
{
    std::string problem; // empty when the picture loads
    QSize size;
    std::string format; // as pictureFormatOf names it
};

// Finds and loads the pictures of one content folder by stem, each at most once, and says
// why one would not show on the device. Scrambled pictures are decoded into `workFolder`,
// a private folder, before they are loaded.
class PictureChecker
{
public:
    // Lists the folder's pictures; problems with the listing go to `findings`.
    PictureChecker(const std::filesystem::path &folder, ContentForm form,
                   const std::filesystem::path &workFolder, Findings &findings);

    const PictureState &examine(const std::string &stem);

    // The place findings about a fixed picture name.
    std::string placeOf(const std::string &stem) const;

    // A pointer to the picture the author probably meant, for a `stem` that names none: the
    // picture line with its extension, or a name that differs only in case. Such a picture
    // counts as used, so it is not reported a second time as one nothing uses.
    std::string hintFor(const std::string &stem);

    // How many pictures of the topic picture `stem` the device shows: the numbered ones
    // are counted up to the first missing number, as the device counts them.
    int pictureCount(const std::string &stem) const;

    // Checks the larger drawings of every picture `report` names as used, and names those the
    // device can show as used too. A drawing that does not fit its picture, in size or kind,
    // is an error.
    void checkVariants(ContentReport &report);

    // Warns about every picture file the device never shows: one that `report` does not
    // name as used, such as a numbered picture after a gap or of a stem no topic names.
    void reportUnused(const ContentReport &report, Findings &findings) const;

private:
    std::filesystem::path pictureFolder() const;
    bool isHinted(const std::string &stem) const;
    void listPlainPictures(Findings &findings);
    void listScrambledPictures(Findings &findings);
    void indexByLowerCase();
    std::filesystem::path scrambledFile(const std::string &stem) const;
    std::string fileOf(const std::string &stem) const;
    PictureState load(const std::string &stem) const;
    PictureState loadScrambled(const std::string &stem) const;
    PictureState loadPlain(const std::string &stem) const;

    std::filesystem::path m_folder;
    ContentForm m_form;
    std::filesystem::path m_decoded;
    bool m_folderMissing = false;
    PicturesByStem m_files;
    std::unordered_map<std::string, std::string> m_stemsByLowerCase;
    std::set<std::string> m_hinted;
    std::map<std::string, PictureState> m_states;
};

} // namespace faunapad::pack
