#pragma once

#include "platform.h"

#include <QStringList>

#include <optional>

namespace faunapad::test {

// Records every message instead of showing it, reports a chosen "today", and notes when the
// program asks to end.
class FakePlatform : public Platform
{
public:
    QDate todayDate{2026, 12, 22};
    QStringList messages;
    std::optional<int> endStatus;

    QDate today() const override { return todayDate; }
    void showMessage(QWidget *, const QString &text) override { messages << text; }
    void endProgram(int status) override { endStatus = status; }
};

} // namespace faunapad::test
