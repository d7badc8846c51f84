// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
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
    // Read by the PNG reader named: QIcon::addFile asks every image plugin what the file is
    // first, which loads the GIF, ICO and JPEG readers and libjpeg for nothing.
    QIcon icon;
    for (const int size : {CHROMAQUIZ_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/icon/icon-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
}

void sparethreads()
{
    // Qt 6.4 splits large fills, such as the frames' border image, across the global thread
    // pool, whose threads start for the first paint and idle after it; one does the same work
    // and spares 128 KiB of the game's own memory. Later Qt fills on a pool of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}
} // namespace chromaquiz
