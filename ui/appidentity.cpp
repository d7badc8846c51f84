#include "appidentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace chromaquiz {

namespace {

// The icon's raw pixels, copied out of the resource, which keeps no alignment for them.
QIcon windowicon()
{
    const QResource pixels(QStringLiteral(":/icon/icon-%1.argb").arg(CHROMAQUIZ_ICON_SIZE));
    QImage image(CHROMAQUIZ_ICON_SIZE, CHROMAQUIZ_ICON_SIZE, QImage::Format_ARGB32_Premultiplied);
    if (pixels.data() == nullptr || pixels.size() != image.sizeInBytes()) {
        return {};
    }
    std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(image.sizeInBytes()));
    return {QPixmap::fromImage(image)};
}

} // namespace

void identifyapplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("chromaquiz"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CHROMAQUIZ_VERSION));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMAQUIZ_APP_ID));
    // What X11 title bars and task switchers show. One size, made at build time: desktops
    // that show icons larger take the desktop entry's own.
    QGuiApplication::setWindowIcon(windowicon());
}

} // namespace chromaquiz
