// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlogaccessible.h"

#include "hintlog.h"

#include <QFontMetrics>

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
    const QString all = lines();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // A negative start would search from the end.
    const auto start = offset > 0 ? all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1 : 0;
    const auto row = all.left(start).count(QLatin1Char('\n'));
    const QFontMetrics metrics(log()->font());
    const QRect area = log()->contentsRect();
    const QPoint topleft(area.left() + metrics.horizontalAdvance(all.mid(start, offset - start)),
                         area.top() + static_cast<int>(row) * metrics.lineSpacing());
    return {log()->mapToGlobal(topleft), QSize(metrics.horizontalAdvance(all.at(offset)), metrics.height())};
}

int HintLogAccessible::offsetAtPoint(const QPoint &point) const
{
    const int count = characterCount();
    for (int offset = 0; offset < count; ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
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
