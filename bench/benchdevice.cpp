#include "benchdevice.h"

#include "error.h"
#include "suggestionlist.h"
#include "textpane.h"

#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <sys/resource.h>

namespace faunapad::bench {

DeviceWindow::DeviceWindow()
    : m_form(std::make_unique<Form1>(m_platform))
{
    if (!m_form->Form_Load())
        throw Error("The device did not start: " + lastMessage().toStdString());
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        throw Error("The device window was never shown.");
    paint();
}

DeviceWindow::~DeviceWindow() = default;

void DeviceWindow::clickAndPaint(const char *element)
{
    auto *target = m_form->findChild<QWidget *>(QLatin1String(element));
    if (!target)
        throw Error(std::string("The device has no element ") + element + ".");
    const QPoint at = target->mapTo(m_form.get(), target->rect().center());
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    paint();
}

bool DeviceWindow::displayShows(const QImage &picture) const
{
    const QWidget *display = m_form->findChild<QWidget *>(QStringLiteral("imgOutput"));
    const QImage shown = m_form->grab(display->geometry()).toImage();
    if (shown.size() != picture.size())
        return false;
    const QPoint points[] = {{0, 0},
                             {picture.width() - 1, 0},
                             {picture.width() / 2, picture.height() / 2},
                             {0, picture.height() - 1},
                             {picture.width() - 1, picture.height() - 1}};
    for (const QPoint &point : points) {
        if (shown.pixel(point) != picture.pixel(point))
            return false;
    }
    return true;
}

bool DeviceWindow::textPaneShowsText() const
{
    const auto *pane = m_form->findChild<TextPane *>(QStringLiteral("txtOutput"));
    const QImage shown = pane->viewport()->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            light += shown.pixelColor(x, y).lightness() > 200;
    }
    return light > 50;
}

void DeviceWindow::paint()
{
    m_form->repaint();
}

void DeviceWindow::typeAndPaint(char key)
{
    QTest::keyClick(m_form->findChild<QLineEdit *>(QStringLiteral("txtKeyword")), key);
    paint();
    if (QWidget *list = suggestionList(); list->isVisible())
        list->repaint();
}

SuggestionList *DeviceWindow::suggestionList() const
{
    return m_form->findChild<SuggestionList *>(QStringLiteral("lstSuggestions"));
}

QStringList DeviceWindow::suggestions() const
{
    SuggestionList *list = suggestionList();
    return list->isVisible() ? list->names() : QStringList();
}

QString DeviceWindow::outputText() const
{
    return m_form->findChild<TextPane *>(QStringLiteral("txtOutput"))->toPlainText();
}

QString DeviceWindow::keywordText() const
{
    return m_form->findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->text();
}

void DeviceWindow::setKeywordText(const QString &text)
{
    m_form->findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->setText(text);
}

QString DeviceWindow::lastMessage() const
{
    return m_platform.messages.isEmpty() ? QString() : m_platform.messages.back();
}

CurrentFolder::CurrentFolder(const std::string &folder)
    : m_previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::filesystem::current_path(m_previous);
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace faunapad::bench
