#include "appidentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace chromaquiz {

void identifyapplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("chromaquiz"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CHROMAQUIZ_VERSION));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMAQUIZ_APP_ID));
    // What X11 title bars and task switchers show; desktops that show icons larger take the
    // desktop entry's own.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/icon-%1.png").arg(CHROMAQUIZ_ICON_SIZE)));
}

} // namespace chromaquiz
