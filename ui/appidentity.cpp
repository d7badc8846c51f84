#include "appidentity.h"

#include <QGuiApplication>

namespace chromaquiz {

void identifyapplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("chromaquiz"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CHROMAQUIZ_VERSION));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMAQUIZ_APP_ID));
}

} // namespace chromaquiz
