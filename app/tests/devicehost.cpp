// A device run as a process of its own for the tests, driven through its standard input: it
// starts in the current folder, offered on the session bus as the program offers itself, and
// writes "on" (or "failed") as one line. Then it reads lines while its event loop runs, so
// that it hears the bus meanwhile: each line the object name of an element to click, after
// which it writes the text pane's text as one line, or a question: "?keyword" (the keyword
// box's text), "?text" (the text pane's text), "?bus" (the session bus's address), "?window"
// (the window's id in the window system), "?under-mouse" ("yes" once the window system has
// told the window that the pointer is over it), "?mouse" (where in the window the window system
// last told it the pointer is, as "x,y", or "none") or "?activation-token" (the Wayland
// activation token that Qt's Wayland platform hands the compositor at the next activation). It runs
// on Qt's offscreen platform, or on the one FAUNAPAD_HOST_PLATFORM names. Messages go to standard
// error. Clicking "imgPower" ends it with the status the device asks for; so does the end of its
// input, with status 2.

#include "app/form1.h"
#include "app/handover.h"
#include "app/textpane.h"
#include "tests/support/recordingplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QSocketNotifier>
#include <QTest>

#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

class HostPlatform : public faunapad::test::RecordingPlatform
{
public:
    void showMessage(QWidget *parent, faunapad::MessageKind kind, const QString &text) override
    {
        RecordingPlatform::showMessage(parent, kind, text);
        std::cerr << text.toStdString() << std::endl;
    }
    void endProgram(int status) override
    {
        RecordingPlatform::endProgram(status);
        QCoreApplication::exit(status);
    }
};

// Where the window system last told the window the pointer is, in the window's coordinates:
// from every pointer event that reaches one of the window's widgets.
class PointerWatch : public QObject
{
public:
    explicit PointerWatch(QWidget &window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

    std::optional<QPoint> place() const { return m_place; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // An enter event from the window system carries the place; not every one does.
        const auto *pointer = dynamic_cast<const QSinglePointEvent *>(event);
        if (pointer &&
            (type == QEvent::Enter || type == QEvent::MouseMove ||
             type == QEvent::MouseButtonPress) &&
            watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window)
            m_place = m_window.mapFromGlobal(pointer->globalPosition().toPoint());
        return false;
    }

private:
    QWidget &m_window;
    std::optional<QPoint> m_place;
};

std::string answer(faunapad::Form1 &window, const PointerWatch &pointer, const std::string &line)
{
    const auto *pane = window.findChild<faunapad::TextPane *>(QStringLiteral("txtOutput"));
    if (line == "?keyword")
        return window.findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->text().toStdString();
    if (line == "?text")
        return pane->toPlainText().toStdString();
    if (line == "?bus")
        return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").toStdString();
    if (line == "?activation-token")
        return qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString();
    if (line == "?under-mouse")
        return window.underMouse() ? "yes" : "no";
    if (line == "?mouse") {
        const std::optional<QPoint> place = pointer.place();
        return place ? std::to_string(place->x()) + ',' + std::to_string(place->y()) : "none";
    }
    if (line == "?window")
        return std::to_string(window.winId());
    auto *element = window.findChild<QWidget *>(QString::fromStdString(line));
    if (!element)
        return "no element " + line;
    QTest::mouseClick(element, Qt::LeftButton, Qt::NoModifier, element->rect().center());
    return pane->toPlainText().toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray platformName = qgetenv("FAUNAPAD_HOST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platformName.isEmpty() ? QByteArray("offscreen") : platformName);
    QApplication app(argc, argv);
    HostPlatform platform;
    platform.todayDate = QDate::currentDate();
    faunapad::Form1 window(platform);
    const PointerWatch pointer(window);
    faunapad::DeviceService service(window);
    service.offer();
    if (!window.Form_Load()) {
        std::cout << "failed" << std::endl;
        return 1;
    }
    window.show();
    service.startUpDone();
    std::cout << "on" << std::endl;

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        char bytes[4096];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(platform.endStatus.value_or(2));
            return;
        }
        pending.append(bytes, static_cast<size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (platform.endStatus)
                return;
            std::cout << answer(window, pointer, line) << std::endl;
        }
    });
    return app.exec();
}
