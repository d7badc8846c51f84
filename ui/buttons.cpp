// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "buttons.h"

#include "pegs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionButton>

namespace chromaquiz {

namespace {

// Return or keypad Enter, alone.
bool isenter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

CommandButton::CommandButton(const QString &strCaption, QWidget *parent) : QPushButton(strCaption, parent)
{
    setAutoDefault(false);
}

// Down at the press and pressed at the release, as the toolkit does for Space, so that Esc
// still lets go of it; the keyboard's repeats of a held key change nothing.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    if (!isenter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        setDown(true);
    }
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!isenter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && isDown()) {
        setDown(false);
        click();
    }
}

// Over the style's own drawing, which stays as it is without the keyboard's focus: a ring
// 2 px wide along the button's edge, within its own place.
void CommandButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!showsfocus(option)) {
        return;
    }
    const int intWidth = 2;
    QPainter painter(this);
    painter.setClipRegion(
        QRegion(rect()).subtracted(QRegion(rect().adjusted(intWidth, intWidth, -intWidth, -intWidth))));
    painter.fillRect(rect(), inkfor(palette().color(QPalette::Button)));
}

} // namespace chromaquiz
