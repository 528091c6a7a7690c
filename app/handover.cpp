#include "app/handover.h"

#include "app/form1.h"

#include <QLineEdit>

namespace faunapad {

void searchAsTyped(Form1 &window, const QString &name)
{
    auto *keyword = window.findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
    // The box applies its own limits, as it does to what is typed or pasted.
    keyword->setText(name);
    window.ImgSearch_Click();
}

} // namespace faunapad
