#pragma once

#include "app/platform.h"

#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace faunapad::test {

// Records every message instead of showing it, reports a chosen "today", notes when the
// program asks to end, keeps what is copied, and answers the file dialog with a chosen name.
class RecordingPlatform : public Platform
{
public:
    QDate todayDate{2026, 12, 22};
    QStringList messages;
    std::vector<MessageKind> messageKinds; // one for each message
    std::optional<int> endStatus;
    QImage clipboard;
    // What the file dialog answers (empty: the user cancels), and what it was asked.
    QString saveFileAnswer;
    QStringList suggestedSaveNames;

    QDate today() const override { return todayDate; }
    void showMessage(QWidget *, MessageKind kind, const QString &text) override
    {
        messages << text;
        messageKinds.push_back(kind);
    }
    void endProgram(int status) override { endStatus = status; }
    void copyToClipboard(const QImage &picture) override { clipboard = picture; }
    QString askSaveFileName(QWidget *, const QString &suggestedName) override
    {
        suggestedSaveNames << suggestedName;
        return saveFileAnswer;
    }
};

} // namespace faunapad::test
