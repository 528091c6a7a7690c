/*
 * Builds a Form1 on the recording platform, shows it, and lets a test act on it and read it
 * through the object names of its child widgets. start() or startReadingAhead() has to run first:
 * window is null until then, and the clicks and widget getters reach through it. The getters look
 * the widget up afresh on each call and keep no pointer. Messages are read from the platform, not
 * from the window.
 */
#include "tests/support/devicewindow.h"

#include "app/elements.h"
#include "app/suggestionlist.h"
#include "app/textpane.h"
#include "device/startupfiles.h"

#include <QLineEdit>
#include <QTest>

#include <stdexcept>
#include <string>

namespace faunapad::test {

DeviceWindow::DeviceWindow() = default;

DeviceWindow::~DeviceWindow() = default;

bool DeviceWindow::start()
{
    window = std::make_unique<Form1>(platform);
    return showIfLoaded(window->Form_Load());
}

bool DeviceWindow::startReadingAhead()
{
    // The reading is started before the window is built, and files stays alive until
    // Form_Load(files) has returned.
    StartUpFiles files;
    files.readAhead();
    window = std::make_unique<Form1>(platform);
    return showIfLoaded(window->Form_Load(files));
}

bool DeviceWindow::showIfLoaded(bool loaded)
{
    if (loaded) {
        window->show();
        // Waiting for exposure, not just calling show(), means that a click sent next meets a
        // window the platform has put up.
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("The device window was never shown.");
    }
    return loaded;
}

QWidget *DeviceWindow::element(const char *name) const
{
    QWidget *found = window->findChild<QWidget *>(QLatin1String(name));
    if (!found)
        throw std::invalid_argument(std::string("no element ") + name);
    return found;
}

void DeviceWindow::click(const char *name)
{
    QWidget *target = element(name);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

void DeviceWindow::clickWindowAt(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, point);
}

void DeviceWindow::clickWindowOn(const char *name)
{
    const QWidget *target = element(name);
    // mapTo() turns the element's own coordinates into the window's, so whatever lies on top at
    // that point takes the click.
    clickWindowAt(target->mapTo(window.get(), target->rect().center()));
}

void DeviceWindow::search(const QString &keyword)
{
    keywordBox()->setText(keyword);
    click("ImgSearch");
}

QString DeviceWindow::outputText() const
{
    return textPane()->toPlainText();
}

QString DeviceWindow::keywordText() const
{
    return keywordBox()->text();
}

QStringList DeviceWindow::suggestions() const
{
    const SuggestionList *list = suggestionList();
    QStringList names;
    if (!list->isVisible())
        return names;
    const QAbstractItemModel *rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        // Rows that cannot be selected are skipped; suggestionsNote() reads such a row when it
        // comes last.
        if (index.flags() & Qt::ItemIsSelectable)
            names << index.data().toString();
    }
    return names;
}

QString DeviceWindow::suggestionsNote() const
{
    const SuggestionList *list = suggestionList();
    const QAbstractItemModel *rows = list->model();
    if (!list->isVisible() || rows->rowCount() == 0)
        return {};
    const QModelIndex last = rows->index(rows->rowCount() - 1, 0);
    return last.flags() & Qt::ItemIsSelectable ? QString() : last.data().toString();
}

QString DeviceWindow::lastMessage() const
{
    return platform.messages.isEmpty() ? QString() : platform.messages.back();
}

QLineEdit *DeviceWindow::keywordBox() const
{
    // findChild() returns null when no child has this name and type, where element() would throw.
    return window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
}

TextPane *DeviceWindow::textPane() const
{
    return window->findChild<TextPane *>(QStringLiteral("txtOutput"));
}

BusyLight *DeviceWindow::busyLight() const
{
    return window->findChild<BusyLight *>(QStringLiteral("picAccessing"));
}

PictureScreen *DeviceWindow::pictureScreen() const
{
    return window->findChild<PictureScreen *>(QStringLiteral("imgOutput"));
}

SuggestionList *DeviceWindow::suggestionList() const
{
    return window->findChild<SuggestionList *>(QStringLiteral("lstSuggestions"));
}

} // namespace faunapad::test
