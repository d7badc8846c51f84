// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlog.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace chromaquiz {

namespace {

// Whether a laid-out line ends in a space before its line separator: Qt then moves a
// right-to-left line by the space's width, by a measure it does not publish.
bool endsinspace(const QString &text, const QTextLine &line)
{
    QString shown = text.mid(line.textStart(), line.textLength());
    if (shown.endsWith(QChar::LineSeparator)) {
        shown.chop(1);
    }
    return !shown.isEmpty() && shown.back().isSpace();
}

} // namespace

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
// past the log's edge. The lines laid out for the last paint are kept, so that a check
// lays out and shapes only the line it adds, not every line again (what that spares of a
// click is in bench/README.md); where the kept lines could draw otherwise than the style,
// the style draws the whole caption.
void HintLog::paintEvent(QPaintEvent * /*event*/)
{
    QString shown = text();
    shown.remove(QLatin1Char('\r'));
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    if (drawslaidout() && !shown.contains(QChar(0x9c))) {
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\t'), QLatin1Char(' '));
        layoutnewlines(shown, painter.layoutDirection());
        if (laidout.drawable) {
            painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
            drawlaidout(painter);
            return;
        }
    }
    const int flags = static_cast<int>(drawnalignment()) | (wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), shown, foregroundRole());
}

qreal HintLog::placeline(QTextLine &line, qreal bottom) const
{
    line.setLineWidth(std::max(0, contentsRect().width()));
    const qreal top = std::ceil(bottom + QFontMetricsF(font()).leading());
    line.setPosition({0, top});
    return top + line.ascent() + line.descent();
}

// What the kept lines reproduce: an enabled log's word-wrapped lines from the top, at the
// left or the right.
bool HintLog::drawslaidout() const
{
    const Qt::Alignment drawn = drawnalignment();
    return isEnabled() && wordWrap() && (drawn & (Qt::AlignBottom | Qt::AlignVCenter)) == 0 &&
           (drawn & (Qt::AlignHCenter | Qt::AlignJustify)) == 0;
}

// Each line of the caption in a layout of its own, the lines placed as the whole caption's.
void HintLog::layoutnewlines(const QString &shown, Qt::LayoutDirection direction)
{
    const qreal width = std::max(0, contentsRect().width());
    const qreal leading = QFontMetricsF(font()).leading();
    if (!shown.startsWith(laidout.shown) ||
        !(laidout.shown.isEmpty() || laidout.shown.endsWith(QChar::LineSeparator)) || laidout.font != font() ||
        laidout.width != width || laidout.direction != direction) {
        lines.clear();
        laidout = {QString(), font(), width, direction, -leading, -leading, true};
    }
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    for (qsizetype from = laidout.shown.size(); from < shown.size();) {
        const qsizetype end = shown.indexOf(QChar::LineSeparator, from);
        const qsizetype to = end < 0 ? shown.size() : end + 1;
        auto layout = std::make_unique<QTextLayout>(shown.mid(from, to - from), font());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The empty line after a last line separator counts only where the caption ends.
            laidout.end = placeline(line, laidout.bottom);
            if (line.textStart() < layout->text().size()) {
                laidout.bottom = laidout.end;
                laidout.drawable =
                    laidout.drawable && !(direction == Qt::RightToLeft && endsinspace(layout->text(), line));
            }
        }
        layout->endLayout();
        lines.push_back(std::move(layout));
        from = to;
    }
    laidout.shown = shown;
}

void HintLog::drawlaidout(QPainter &painter) const
{
    const QRectF area = contentsRect();
    qreal widest = 0;
    for (const auto &layout : lines) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
        }
    }
    // As Qt does for a text that does not fit its rectangle.
    if (widest > area.width() || laidout.end > area.height()) {
        painter.setClipRect(area, Qt::IntersectClip);
    }
    const bool right = (drawnalignment() & Qt::AlignRight) != 0;
    for (const auto &layout : lines) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            line.draw(&painter, {area.x() + (right ? area.width() - line.horizontalAdvance() : 0), area.y()});
        }
    }
}

} // namespace chromaquiz
