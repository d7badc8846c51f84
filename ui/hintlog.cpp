// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlog.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace chromaquiz {

Qt::LayoutDirection HintLog::textdirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment HintLog::drawnalignment() const
{
    return QStyle::visualAlignment(textdirection(), alignment());
}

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
    const int flags = static_cast<int>(drawnalignment()) | (wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), shown, foregroundRole());
}

} // namespace chromaquiz
