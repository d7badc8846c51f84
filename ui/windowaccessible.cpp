#include "windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace chromaquiz {

namespace {

QAccessibleInterface *windowinterface(const QString &strClass, QObject *object)
{
    if (strClass == QLatin1String("chromaquiz::frmChromaquiz") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installwindowaccessible()
{
    QAccessible::installFactory(windowinterface);
}

} // namespace chromaquiz
