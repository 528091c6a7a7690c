#include "benchdevice.h"

#include "error.h"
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
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    paint();
}

void DeviceWindow::paint()
{
    m_form->repaint();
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
