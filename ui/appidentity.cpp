// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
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
    // What X11 title bars and task switchers show where no desktop entry names the window;
    // each size is read only when it is asked for.
    QIcon icon;
    for (const int size : {CHROMAQUIZ_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/icon/icon-%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
}

} // namespace chromaquiz
