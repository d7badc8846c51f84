// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QThreadPool>

namespace chromaquiz {

void identifyapplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("chromaquiz"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CHROMAQUIZ_VERSION));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMAQUIZ_APP_ID));
    // What X11 title bars and task switchers show where no desktop entry names the window.
    // Qt decodes each size as it is added, and X11 is sent every size when the window is
    // shown, so none is read for nothing.
    QIcon icon;
    for (const int size : {CHROMAQUIZ_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/icon/icon-%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
}

void sparethreads()
{
    // workaround(Qt < 6.5): Qt 6.4 splits large fills, such as the frames' border image,
    // across the global thread pool, whose threads start for the first paint and idle after
    // it; one does the same work and spares the game's own memory (bench/README.md's
    // ledger). Later Qt fills on a pool of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
} // namespace chromaquiz
