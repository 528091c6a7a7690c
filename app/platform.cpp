#include "app/platform.h"

#include "scramble/savepicture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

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
    QApplication::setApplicationName(QStringLiteral("faunapad"));
    QApplication::setOrganizationName(QStringLiteral("Faunapad"));
    QApplication::setDesktopFileName(QStringLiteral(FAUNAPAD_APP_ID));
}

QString messageTitle()
{
    return QStringLiteral("Faunapad");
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

} // namespace

QString DesktopPlatform::askSaveFileName(QWidget *parent, const QString &suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(parent, QStringLiteral("Save Picture As"),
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
    return dialog.selectedFiles().constFirst();
}

void UnattendedPlatform::showMessage(QWidget *, MessageKind, const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace faunapad
