// What the window system sees of the device: the captions of its window and of its message
// boxes, read with xprop from a real X server (Xvfb). The executable starts its own Xvfb and
// runs on Qt's xcb platform; where Xvfb or xprop is not installed every test is skipped.

#include "app/platform.h"
#include "device/device.h"
#include "tests/support/devicefixture.h"
#include "tests/support/runtimefolder.h"
#include "tests/support/xserver.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace faunapad::test {
namespace {

const QString Caption = QStringLiteral("Faunapad \u00df-1 (Beta-One)");

// An X server of its own for this executable, read with xprop.
class VirtualDisplay
{
public:
    VirtualDisplay()
        : m_xprop(QStandardPaths::findExecutable(QStringLiteral("xprop")))
    {
        if (m_xprop.isEmpty())
            m_unavailable = QStringLiteral("needs xprop (Debian package x11-utils), which is not "
                                           "installed");
        else
            m_unavailable = m_server.unavailable();
    }

    // Empty when the display is up, otherwise why it is not.
    QString unavailable() const { return m_unavailable; }
    QByteArray name() const { return m_server.name(); }

    // The property as xprop prints it, in UTF-8, without its name and quotes.
    QString property(const QWidget &window, const char *name) const
    {
        const QString line = xprop(window, name).trimmed();
        const QRegularExpressionMatch value =
            QRegularExpression(QStringLiteral("^[A-Z_]+ = \"(.*)\"$")).match(line);
        return value.hasMatch() ? value.captured(1) : QStringLiteral("(xprop: %1)").arg(line);
    }

    // All that xprop prints of the property.
    QString xprop(const QWidget &window, const char *name) const
    {
        QProcess xprop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(this->name()));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        xprop.setProcessEnvironment(environment);
        xprop.start(m_xprop, {QStringLiteral("-id"), QString::number(window.winId()),
                              QStringLiteral("-notype"), QLatin1String(name)});
        xprop.waitForFinished();
        return QString::fromUtf8(xprop.readAllStandardOutput());
    }

private:
    XServer m_server;
    QString m_xprop;
    QString m_unavailable;
};

VirtualDisplay *display = nullptr;

class WindowSystemTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        if (!display->unavailable().isEmpty())
            GTEST_SKIP() << display->unavailable().toStdString();
    }
};

TEST_F(WindowSystemTest, WindowCaptionIsExactlyTheDevicesName)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    EXPECT_EQ(display->property(*window, "_NET_WM_NAME").toStdString(), Caption.toStdString());
    EXPECT_EQ(display->property(*window, "WM_NAME").toStdString(), Caption.toStdString());
}

// The window manager has the device's icon once the window has painted its first frame.
TEST_F(WindowSystemTest, WindowManagerHasTheIconAfterTheFirstFrame)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    QString icon;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        icon = display->xprop(*window, "_NET_WM_ICON");
        return icon.contains(QStringLiteral("Icon (32 x 32)"));
    })) << icon.toStdString();
}

// Real boxes, as the device shows them, are read and then answered from inside their own loop.
TEST_F(WindowSystemTest, MessageBoxesCarryTheApplicationsTitleAndTheirKindsIcon)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    const std::pair<MessageKind, QMessageBox::Icon> kinds[] = {
        {MessageKind::Information, QMessageBox::Information},
        {MessageKind::Warning, QMessageBox::Warning},
        {MessageKind::Error, QMessageBox::Critical},
    };
    for (const auto &[kind, icon] : kinds) {
        SCOPED_TRACE(icon);
        QString netTitle;
        QString title;
        QTimer::singleShot(0, window.get(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            EXPECT_EQ(box->icon(), icon);
            netTitle = display->property(*box, "_NET_WM_NAME");
            title = display->property(*box, "WM_NAME");
            box->accept();
        });
        DesktopPlatform().showMessage(window.get(), kind, QStringLiteral("A message."));
        EXPECT_EQ(netTitle.toStdString(), messageTitle().toStdString());
        EXPECT_EQ(title.toStdString(), messageTitle().toStdString());
    }
}

// On X11 a line edit takes Ctrl+D as Delete (the desktop's key scheme, which the offscreen
// platform lacks); in the keyword box the device's key for favourites wins.
TEST_F(WindowSystemTest, CtrlDInTheKeywordBoxMarksAFavouriteInsteadOfDeleting)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    // Without a window manager the window takes the input focus itself.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    search(QStringLiteral("bee"));
    keywordBox()->setFocus();
    keywordBox()->setCursorPosition(0);
    QTest::keyClick(keywordBox(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    EXPECT_EQ(window->device().favourites().names(), QStringList{QStringLiteral("BEE")});
    QTest::keyClick(keywordBox(), Qt::Key_Delete);
    EXPECT_EQ(keywordText(), QStringLiteral("EE"));
}

} // namespace
} // namespace faunapad::test

// The X server must be up before the application connects to it.
int main(int argc, char *argv[])
{
    const auto runtimeFolder = faunapad::test::ensureRuntimeFolder();
    const auto memoryFolders = faunapad::test::usePrivateMemoryFolders();
    ::testing::InitGoogleTest(&argc, argv);
    auto virtualDisplay = std::make_unique<faunapad::test::VirtualDisplay>();
    faunapad::test::display = virtualDisplay.get();
    if (virtualDisplay->unavailable().isEmpty()) {
        qputenv("DISPLAY", virtualDisplay->name());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    faunapad::setApplicationIdentity();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
