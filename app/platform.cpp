#include "app/platform.h"

#include "app/messages.h"
#include "scramble/savepicture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace faunapad {

namespace {

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void setApplicationIdentity()
{
    QApplication::setApplicationName(messages::ProgramName);
    QApplication::setOrganizationName(messages::DeviceName);
    QApplication::setDesktopFileName(QStringLiteral(FAUNAPAD_APP_ID));
}

namespace {

// What Qt said while the application was being created, held back until it is known whether
// the display could be opened.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOnHandler = nullptr;

QString displayVariable(const char *name)
{
    return messages::displayVariableSetting(QLatin1String(name), qEnvironmentVariable(name));
}

// Why no display could be opened: which one was asked for, and what Qt said about it.
QString displayFailure()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return messages::NoDisplayFound;
    QString failure =
        messages::displayNotOpened(displayVariable("DISPLAY"), displayVariable("WAYLAND_DISPLAY"));
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        failure += QStringLiteral(", ") + displayVariable("QT_QPA_PLATFORM");
    failure += QLatin1Char(')');
    for (const HeldMessage &held : heldMessages) {
        if (held.type == QtWarningMsg || held.type == QtCriticalMsg)
            return failure + QStringLiteral(": ") + held.text;
    }
    return failure;
}

[[noreturn]] void endWithoutDisplay()
{
    const QString message = messages::cannotOpenWindow(displayFailure());
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The one fatal message while the application is created: no platform plug-in could start.
    if (type == QtFatalMsg)
        endWithoutDisplay();
    heldMessages.push_back({type, QByteArray(context.category), text});
}

void passOnHeldMessages()
{
    qInstallMessageHandler(passOnHandler);
    for (const HeldMessage &held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    passOnHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    passOnHeldMessages();
    return application;
}

QString messageTitle()
{
    return messages::DeviceName;
}

QString pictureFileName(const QString &name, int pictureNumber)
{
    // Short enough for any file system's limit on a name, in UTF-8 too.
    constexpr int LongestStem = 60;
    QString stem;
    bool dashDue = false;
    for (const QChar c : name) {
        if (stem.size() >= LongestStem)
            break;
        if (!c.isLetterOrNumber()) {
            dashDue = !stem.isEmpty();
            continue;
        }
        if (dashDue)
            stem += QLatin1Char('-');
        dashDue = false;
        stem += c.toLower();
    }
    if (stem.isEmpty() || pictureNumber <= 0)
        return messages::UnnamedPictureFile;
    return QStringLiteral("%1-%2.png").arg(stem).arg(pictureNumber);
}

QDate DesktopPlatform::today() const
{
    return QDate::currentDate();
}

void DesktopPlatform::showMessage(QWidget *parent, MessageKind kind, const QString &text)
{
    QMessageBox box(iconFor(kind), messageTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopPlatform::endProgram(int status)
{
    QCoreApplication::exit(status);
}

void DesktopPlatform::copyToClipboard(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

namespace {

// "PNG image (*.png)": one file dialog filter per format a picture can be saved in.
QStringList savedPictureFilters()
{
    QStringList filters;
    for (const SavedPictureFormat &format : SavedPictureFormats) {
        QStringList patterns;
        for (const char *ending : format.endings) {
            if (ending)
                patterns << QStringLiteral("*.") + QLatin1String(ending);
        }
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(format.description),
                                                 patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

// The user's Pictures folder, made where it is missing (the dialog would otherwise open in
// the device's working folder); the home folder where it cannot be made.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir().mkpath(pictures))
        return pictures;
    return QDir::homePath();
}

} // namespace

QString DesktopPlatform::askSaveFileName(QWidget *parent, const QString &suggestedName)
{
    const QString folder = m_lastSaveFolder.isEmpty() ? picturesFolder() : m_lastSaveFolder;
    QFileDialog dialog(parent, messages::SavePictureDialogTitle,
                       QDir(folder).filePath(suggestedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = savedPictureFilters();
    dialog.setNameFilters(filters);
    // A name typed without an ending gets the one of the format chosen.
    dialog.setDefaultSuffix(QLatin1String(SavedPictureFormats[0].endings[0]));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString &filter) {
            const auto chosen = filters.indexOf(filter);
            if (chosen >= 0)
                dialog.setDefaultSuffix(QLatin1String(SavedPictureFormats[chosen].endings[0]));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    m_lastSaveFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void UnattendedPlatform::showMessage(QWidget *, MessageKind, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace faunapad
