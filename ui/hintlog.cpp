// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlog.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace chromaquiz {

// As the label draws its plain text, but without the CR of each CR LF: Qt would draw it as
// a space, which at the end of a right-aligned line pushes the line's first letters out
// past the log's edge.
void HintLog::paintEvent(QPaintEvent * /*event*/)
{
    QString shown = text();
    shown.remove(QLatin1Char('\r'));
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // Aligned by the direction of the text, as the label aligns it.
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
                      (wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), shown, foregroundRole());
}

} // namespace chromaquiz
