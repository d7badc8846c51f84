// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// Reference: a bare Qt Widgets window of the game's size with one push button, whose
// caption is the first argument if there is one (the game's own caption in the language
// being timed), else "Button", drawn in bold where the second argument is "bold".
#include "places.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt reference"));
    window.setFixedSize(chromaquiz::places::frmChromaquiz.size<QSize>());
    auto *button = new QPushButton(args.size() > 1 ? args.at(1) : QStringLiteral("Button"), &window);
    button->setGeometry(chromaquiz::places::cmdCheckGuess.rect<QRect>());
    if (args.size() > 2 && args.at(2) == QLatin1String("bold")) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
    }
    window.show();
    return QApplication::exec();
}
