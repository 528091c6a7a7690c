#pragma once

#include <string>
#include <string_view>

namespace faunapad::pack {

// A folder that the tool fills with files and folders of its own, safely even where someone
// else may write too: every entry is created relative to the folder's open descriptor, new
// and exclusively (O_EXCL | O_NOFOLLOW), so a link or a file planted at an entry's name
// while the tool runs is never written through or into; the tool stops with a message
// naming the entry instead. Throws Error naming the entry on every failure.
class NewFolder
{
public:
    // Opens `path` when it is an empty folder, or creates it when it is missing. A folder
    // that already holds entries is refused, so that nothing in it is overwritten.
    static NewFolder openEmpty(const std::string &path);

    ~NewFolder();
    NewFolder(NewFolder &&other) noexcept;
    NewFolder(const NewFolder &) = delete;
    NewFolder &operator=(const NewFolder &) = delete;
    NewFolder &operator=(NewFolder &&) = delete;

    // Creates the new folder `name` inside this one and opens it, refusing one that is
    // already there (a link included) or that another user made.
    NewFolder createFolder(const std::string &name) const;

    // Creates the new file `name` inside this one, holding `bytes`, refusing one that is
    // already there (a link included). A file written only in part is removed again.
    void writeFile(const std::string &name, std::string_view bytes) const;

    // The folder's path as the user gave it, for messages.
    const std::string &path() const { return m_path; }

private:
    NewFolder(int descriptor, std::string path);
    std::string entryPath(const std::string &name) const;

    int m_descriptor;
    std::string m_path;
};

} // namespace faunapad::pack
