#include "device/memory.h"

#include "device/messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace faunapad {

namespace {

const QString MemoryFolder = messages::DeviceName + QLatin1Char('/') + messages::ProgramName;
const QString FavouritesFolder = QStringLiteral("favourites");

// A folder's name as a key holds it: ASCII letters, digits, '.', '_' and '-' as they are, and
// '_' for each other character (one for a character written as a surrogate pair).
QString keptInKey(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool plain = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
                           (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'_' ||
                           unit == u'-';
        kept.append(plain ? QChar(unit) : QLatin1Char('_'));
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
    }
    return kept;
}

// "device-3f2a9c0e1b7d4a55": the name of the folder that holds the data file, for a person to
// recognise, then a hash of the data file's canonical path, which keeps two folders apart.
QString contentKey(const QString &dataFile)
{
    const QFileInfo file(dataFile);
    QString path = file.canonicalFilePath();
    if (path.isEmpty())
        path = file.absoluteFilePath();
    QString folder = QFileInfo(QFileInfo(path).path()).fileName();
    folder = keptInKey(folder);
    if (folder.isEmpty() || folder.startsWith(QLatin1Char('.')))
        folder.prepend(QStringLiteral("content"));
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return folder.left(40) + QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(16));
}

enum class Presence { Missing, Readable, Unreadable };

// Whether `fileName` can be read as one of ours: a regular file (or a link to one) of at most
// MaxFileSize bytes.
Presence presenceOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() && !info.isSymLink())
        return Presence::Missing;
    if (!info.isFile() || info.size() > DeviceMemory::MaxFileSize || !info.isReadable())
        return Presence::Unreadable;
    return Presence::Readable;
}

bool makeFolderFor(const QString &fileName)
{
    return QDir().mkpath(QFileInfo(fileName).path());
}

std::optional<QByteArray> readWhole(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(DeviceMemory::MaxFileSize + 1);
    if (bytes.size() > DeviceMemory::MaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

const QString HistoryGroup = QStringLiteral("history");
const QString RandomGroup = QStringLiteral("random");
const QString WindowGroup = QStringLiteral("window");
// The history's arrays: its entries for back and forward, and the topics shown.
const QString EntriesArray = QStringLiteral("entries");
const QString ShownArray = QStringLiteral("shown");

// An array of entries, of at most twice as many as a history keeps; entries without an
// ordinal are left out.
std::vector<HistoryEntry> readEntries(QSettings &settings, const QString &array)
{
    std::vector<HistoryEntry> entries;
    const int size = std::min(settings.beginReadArray(HistoryGroup + QLatin1Char('/') + array),
                              History::MaxEntries * 2);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        HistoryEntry entry{settings.value(QStringLiteral("name")).toString(),
                           settings.value(QStringLiteral("ordinal")).toInt()};
        if (entry.ordinal > 0)
            entries.push_back(std::move(entry));
    }
    settings.endArray();
    return entries;
}

void writeEntries(QSettings &settings, const QString &array,
                  const std::vector<HistoryEntry> &entries)
{
    settings.beginWriteArray(HistoryGroup + QLatin1Char('/') + array,
                             static_cast<int>(entries.size()));
    int i = 0;
    for (const HistoryEntry &entry : entries) {
        settings.setArrayIndex(i++);
        settings.setValue(QStringLiteral("name"), entry.name);
        settings.setValue(QStringLiteral("ordinal"), entry.ordinal);
    }
    settings.endArray();
}

History readHistory(QSettings &settings)
{
    std::vector<HistoryEntry> entries = readEntries(settings, EntriesArray);
    std::vector<HistoryEntry> shown = readEntries(settings, ShownArray);
    const int current = settings.value(HistoryGroup + QStringLiteral("/current"), -1).toInt();
    return History(std::move(entries), current, std::move(shown));
}

void writeHistory(QSettings &settings, const History &history)
{
    settings.remove(HistoryGroup);
    writeEntries(settings, EntriesArray, history.entries());
    writeEntries(settings, ShownArray, history.shown());
    settings.setValue(HistoryGroup + QStringLiteral("/current"), history.currentIndex());
}

RandomOrder::State readRandom(QSettings &settings)
{
    settings.beginGroup(RandomGroup);
    RandomOrder::State state;
    state.seed = settings.value(QStringLiteral("seed")).toULongLong();
    state.position = settings.value(QStringLiteral("position")).toInt();
    state.topicCount = settings.value(QStringLiteral("topics")).toInt();
    state.last = settings.value(QStringLiteral("last")).toInt();
    settings.endGroup();
    return state;
}

void writeRandom(QSettings &settings, const RandomOrder::State &state)
{
    settings.beginGroup(RandomGroup);
    settings.setValue(QStringLiteral("seed"), QVariant::fromValue<qulonglong>(state.seed));
    settings.setValue(QStringLiteral("position"), state.position);
    settings.setValue(QStringLiteral("topics"), state.topicCount);
    settings.setValue(QStringLiteral("last"), state.last);
    settings.endGroup();
}

} // namespace

namespace {

// A base folder as the base directory rules give it: `home` where it is an absolute path,
// else the default under the user's home. A relative value is ignored, since it would put
// what the device remembers under the working folder.
QString baseFolder(const QString &home, const QString &defaultUnderHome)
{
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    return QDir::homePath() + QLatin1Char('/') + defaultUnderHome;
}

} // namespace

QString stateHome()
{
    return baseFolder(qEnvironmentVariable("XDG_STATE_HOME"), QStringLiteral(".local/state"));
}

// QStandardPaths takes a relative $XDG_DATA_HOME as it stands.
QString dataHome()
{
    return baseFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                      QStringLiteral(".local/share"));
}

DeviceMemory::DeviceMemory(const QString &dataFile)
{
    const QString key = contentKey(dataFile);
    m_stateFile = stateHome() + QLatin1Char('/') + MemoryFolder + QLatin1Char('/') + key +
                  QStringLiteral(".ini");
    m_favouritesFile = dataHome() + QLatin1Char('/') + MemoryFolder + QLatin1Char('/') +
                       FavouritesFolder + QLatin1Char('/') + key + QStringLiteral(".txt");
}

RememberedState DeviceMemory::loadState()
{
    const Presence presence = presenceOf(m_stateFile);
    m_stateWritable = presence != Presence::Unreadable;
    if (presence != Presence::Readable)
        return {};
    QSettings settings(m_stateFile, QSettings::IniFormat);
    // A file that is there but broken holds nothing to keep: the next state replaces it.
    if (settings.status() != QSettings::NoError)
        return {};
    RememberedState state;
    state.history = readHistory(settings);
    state.random = readRandom(settings);
    state.scale = std::max(1, settings.value(WindowGroup + QStringLiteral("/scale"), 1).toInt());
    return state;
}

void DeviceMemory::saveState(const RememberedState &state)
{
    if (!m_stateWritable || !makeFolderFor(m_stateFile))
        return;
    QSettings settings(m_stateFile, QSettings::IniFormat);
    writeHistory(settings, state.history);
    writeRandom(settings, state.random);
    settings.setValue(WindowGroup + QStringLiteral("/scale"), state.scale);
    settings.sync();
}

Favourites DeviceMemory::loadFavourites()
{
    const Presence presence = presenceOf(m_favouritesFile);
    m_favouritesWritable = presence != Presence::Unreadable;
    if (presence != Presence::Readable)
        return {};
    // A file with NUL bytes is no text of names: it is left alone.
    const std::optional<QByteArray> text = readWhole(m_favouritesFile);
    if (!text || text->contains('\0')) {
        m_favouritesWritable = false;
        return {};
    }
    return Favourites::fromText(*text);
}

void DeviceMemory::saveFavourites(const Favourites &favourites)
{
    if (!m_favouritesWritable || !makeFolderFor(m_favouritesFile))
        return;
    QSaveFile file(m_favouritesFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(favourites.toText());
    file.commit();
}

} // namespace faunapad
