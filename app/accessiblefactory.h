#pragma once

#include <QAccessible>
#include <QString>

namespace faunapad {

// Lets screen readers meet every widget of class `Widget` through the accessible interface
// `Face`, constructed from the widget. Installing it more than once does nothing more.
template <typename Widget, typename Face> void installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className == QLatin1String(Widget::staticMetaObject.className()))
                    return new Face(static_cast<Widget *>(object));
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace faunapad
