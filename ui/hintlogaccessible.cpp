// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlogaccessible.h"

#include "hintlog.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace chromaquiz {

HintLogAccessible::HintLogAccessible(HintLog *log) : QAccessibleWidget(log, QAccessible::StaticText)
{
}

void *HintLogAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString HintLogAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && log()->accessibleName().isEmpty()) {
        return log()->text();
    }
    return QAccessibleWidget::text(type);
}

void HintLogAccessible::selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString HintLogAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QString HintLogAccessible::text(int startOffset, int endOffset) const
{
    return lines().mid(startOffset, endOffset - startOffset);
}

int HintLogAccessible::characterCount() const
{
    return static_cast<int>(lines().size());
}

QRect HintLogAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    QTextLayout layout;
    laidout(layout);
    return characterbox(layout, offset);
}

int HintLogAccessible::offsetAtPoint(const QPoint &point) const
{
    QTextLayout layout;
    laidout(layout);
    const int count = characterCount();
    for (int offset = 0; offset < count; ++offset) {
        if (characterbox(layout, offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

// Laid out as the log draws its caption: lines broken at each line break and wrapped at its
// width, aligned as it aligns them, so that a right-to-left line's first letter is found at
// its right end.
void HintLogAccessible::laidout(QTextLayout &layout) const
{
    // One character for one: the offsets stay those of the text interface.
    layout.setText(lines().replace(QLatin1Char('\n'), QChar::LineSeparator));
    layout.setFont(log()->font());
    QTextOption option(log()->drawnalignment());
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(log()->textdirection());
    layout.setTextOption(option);
    qreal bottom = -QFontMetricsF(log()->font()).leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        bottom = log()->placeline(line, bottom);
    }
    layout.endLayout();
}

// From the character's leading edge to the next one's: the right edge comes first in a
// right-to-left run. A vowel sign or a tone mark is drawn in one piece with the letter it
// sits on, and has no edge of its own: it takes the whole piece's.
QRect HintLogAccessible::characterbox(const QTextLayout &layout, int offset) const
{
    const QTextLine line = layout.lineForTextPosition(offset);
    const qreal from =
        line.cursorToX(layout.isValidCursorPosition(offset) ? offset : layout.previousCursorPosition(offset));
    const qreal to = line.cursorToX(layout.nextCursorPosition(offset));
    const QRectF box(std::min(from, to), line.y(), std::abs(to - from), line.height());
    const QPoint topleft = log()->contentsRect().topLeft() + box.topLeft().toPoint();
    return {log()->mapToGlobal(topleft), box.size().toSize()};
}

const HintLog *HintLogAccessible::log() const
{
    return static_cast<const HintLog *>(widget());
}

// One hint a line, as the label shows them.
QString HintLogAccessible::lines() const
{
    QString all = log()->text();
    return all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace chromaquiz
