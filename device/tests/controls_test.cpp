// The table of controls as the user meets it: no key presses two controls, and the README's
// table of keys names exactly the keys the device has.

#include "device/controls.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace faunapad::test {
namespace {

TEST(ControlTableTest, NoKeyPressesTwoControls)
{
    std::map<QString, const char *> owners;
    for (const ControlRow &row : controlTable()) {
        for (const QKeySequence &key : keySequencesOf(row)) {
            // emplace() keeps the first owner when the key is already there, so isNew is false and
            // owner->second names the control that had it first. A key listed twice in one row is
            // caught too, with the same name on both sides.
            const auto [owner, isNew] = owners.emplace(key.toString(), row.name);
            EXPECT_TRUE(isNew) << key.toString().toStdString() << " presses both " << owner->second
                               << " and " << row.name;
        }
    }
}

TEST(ControlTableTest, EveryControlWithKeysIsNamedBesideThem)
{
    for (const ControlRow &row : controlTable()) {
        // A control without keys may go without a text; the checks below hold only for those that
        // have one.
        if (keySequencesOf(row).isEmpty())
            continue;
        EXPECT_TRUE(row.text) << row.name;
        EXPECT_TRUE(toolTipOf(row).startsWith(QLatin1String(row.text))) << row.name;
    }
}

// The keys of the README's table "| Button | Key |", as the desktop writes them.
QSet<QString> keysInReadme()
{
    QFile readme(QStringLiteral(FAUNAPAD_SOURCE_DIR "/README.md"));
    // An unopened file gives no keys, so the comparison at the end reports every key of the table
    // as missing instead of passing.
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    QSet<QString> keys;
    const qsizetype header = lines.indexOf(QStringLiteral("| Button | Key |"));
    // Two lines on from the header skips it and the rule of dashes below it. Without the header
    // indexOf() gives -1 and the loop does not run.
    for (qsizetype i = header + 2; header >= 0 && i < lines.size(); ++i) {
        // A row "| Find | Ctrl+F |" splits into four cells, the first and last empty, so the keys
        // are in cells[2]. A line with fewer than three bars ends the table.
        const QStringList cells = lines[i].split(QLatin1Char('|'));
        if (cells.size() < 4)
            break;
        static const QRegularExpression separator(QStringLiteral("\\s*(?:/|,| or )\\s*"));
        for (const QString &key : cells[2].trimmed().split(separator, Qt::SkipEmptyParts))
            keys << key;
    }
    return keys;
}

// The keys of the manual page's KEYS section: each entry's bold first line, keys joined by
// ", ", with roff's escaped minus.
QSet<QString> keysInManualPage()
{
    QFile page(QStringLiteral(FAUNAPAD_SOURCE_DIR "/packaging/man/faunapad.1.in"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    QSet<QString> keys;
    const qsizetype section = lines.indexOf(QStringLiteral(".SH KEYS"));
    // The bound is i + 1 because each entry is read from two lines, the .TP and the one after it.
    for (qsizetype i = section + 1; section >= 0 && i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SH")))
            break;
        if (lines[i] != QLatin1String(".TP") || !lines[i + 1].startsWith(QLatin1String(".B ")))
            continue;
        // Drops the ".B " in front: ".B Ctrl+F, F3" leaves "Ctrl+F, F3", which splits into two
        // keys.
        QString entry = lines[i + 1].mid(3);
        entry.replace(QLatin1String("\\-"), QLatin1String("-"));
        for (const QString &key : entry.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            keys << key;
    }
    return keys;
}

std::string written(const QSet<QString> &keys)
{
    // A QSet has no fixed order; sorting makes the text the same on every run.
    QStringList sorted = keys.values();
    sorted.sort();
    return sorted.join(QStringLiteral(" ")).toStdString();
}

TEST(ControlTableTest, TheReadmeAndTheManualPageListEveryKeyAndNoOther)
{
    // Collected in the desktop's notation, as the documents are read, not in the portable one used
    // to compare controls above.
    QSet<QString> keys;
    for (const ControlRow &row : controlTable())
        for (const QKeySequence &key : keySequencesOf(row))
            keys << key.toString(QKeySequence::NativeText);
    for (const auto &[where, documented] :
         {std::pair("README", keysInReadme()), std::pair("manual page", keysInManualPage())}) {
        // subtract() changes the set it is called on, hence the copies. Comparing the text with ""
        // puts the keys themselves into the failure: F1 and F3 against a documented F1 shows "F3".
        EXPECT_EQ(written(QSet(keys).subtract(documented)), "")
            << "keys the " << where << " does not name";
        EXPECT_EQ(written(QSet(documented).subtract(keys)), "")
            << "keys the " << where << " names that no control has";
    }
}

} // namespace
} // namespace faunapad::test
