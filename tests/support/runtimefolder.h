#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace faunapad::test {

// Gives the test process, and the programs it starts, a private runtime folder where the
// environment names none, so that Qt does not warn about the missing folder in every test's
// output. The folder lives as long as the returned object.
inline std::unique_ptr<QTemporaryDir> ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(); // made with mode 0700, as it must be
    if (folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

// Points the folders where the device remembers things between runs ($XDG_DATA_HOME and
// $XDG_STATE_HOME) at a private folder of the test process, so that no test reads or writes the
// user's own; the programs it starts inherit them. The folder lives as long as the returned
// object.
inline std::unique_ptr<QTemporaryDir> usePrivateMemoryFolders()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (folder->isValid()) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder->filePath(QStringLiteral("data"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder->filePath(QStringLiteral("state"))));
    }
    return folder;
}

} // namespace faunapad::test
