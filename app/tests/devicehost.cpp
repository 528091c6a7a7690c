// A device run as a process of its own for the tests, driven through its standard input: it
// starts in the current folder and writes "on" (or "failed") as one line, then reads lines,
// each the object name of an element to click, and after each click writes the text pane's
// text as one line. Messages go to standard error. Clicking "imgPower" ends it with the status
// the device asks for.

#include "app/form1.h"
#include "app/textpane.h"
#include "tests/support/recordingplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class HostPlatform : public faunapad::test::RecordingPlatform
{
public:
    void showMessage(QWidget *parent, faunapad::MessageKind kind, const QString &text) override
    {
        RecordingPlatform::showMessage(parent, kind, text);
        std::cerr << text.toStdString() << std::endl;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HostPlatform platform;
    platform.todayDate = QDate::currentDate();
    faunapad::Form1 window(platform);
    if (!window.Form_Load()) {
        std::cout << "failed" << std::endl;
        return 1;
    }
    window.show();
    std::cout << "on" << std::endl;
    for (std::string name; !platform.endStatus && std::getline(std::cin, name);) {
        auto *element = window.findChild<QWidget *>(QString::fromStdString(name));
        if (!element) {
            std::cout << "no element " << name << std::endl;
            continue;
        }
        QTest::mouseClick(element, Qt::LeftButton, Qt::NoModifier, element->rect().center());
        const auto *pane = window.findChild<faunapad::TextPane *>(QStringLiteral("txtOutput"));
        std::cout << pane->toPlainText().toStdString() << std::endl;
    }
    return platform.endStatus.value_or(2);
}
