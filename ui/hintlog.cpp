// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "hintlog.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPaintEvent>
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

void HintLog::setText(const QString &caption)
{
    if (caption == strCaption) {
        return;
    }
    strCaption = caption;
    const std::size_t kept = lines.size();
    // The new lines are laid out now, to know their band; where the kept lines no longer
    // serve, the next paint lays out and draws the whole caption.
    if (isVisible() && drawslaidout() && laidout.drawable && layoutnewlines(shown(), layoutDirection()) &&
        laidout.drawable) {
        update(band(kept));
    } else {
        update(contentsRect());
    }
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The rows of the contents that the lines from the given one on take, their ink with them.
QRect HintLog::band(std::size_t from) const
{
    const QRect area = contentsRect();
    if (from >= lines.size()) {
        return {};
    }
    qreal top = lines.at(from).top;
    qreal bottom = lines.at(from).bottom;
    for (std::size_t i = from + 1; i < lines.size(); ++i) {
        top = std::min(top, lines.at(i).top);
        bottom = std::max(bottom, lines.at(i).bottom);
    }
    const int first = static_cast<int>(std::floor(top));
    return QRect(area.left(), area.top() + first, area.width(), static_cast<int>(std::ceil(bottom)) - first) & area;
}

void HintLog::setAlignment(Qt::Alignment alignment)
{
    aligned = alignment;
    update();
}

void HintLog::setWordWrap(bool wrap)
{
    wrapped = wrap;
    update();
}

Qt::LayoutDirection HintLog::textdirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment HintLog::drawnalignment() const
{
    return QStyle::visualAlignment(textdirection(), alignment());
}

// As a label draws its plain text, but without the CR of each CR LF: Qt would draw it as
// a space, which at the end of a right-aligned line pushes the line's first letters out
// past the log's edge. The lines laid out are kept, so that a check lays out, shapes and
// draws only the line it adds (what that spares of a click is in bench/README.md); where
// the kept lines could draw otherwise than the style, the style draws the whole caption.
void HintLog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    if (drawslaidout()) {
        layoutnewlines(shown(), painter.layoutDirection());
        if (laidout.drawable) {
            painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
            drawlaidout(painter, event->rect());
            return;
        }
    }
    const int flags = static_cast<int>(drawnalignment()) | (wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(),
                          QString(text()).remove(QLatin1Char('\r')), foregroundRole());
}

// The caption as the kept lines draw it: a line separator for each line break, a space for
// each tab, as Qt's text drawing takes them.
QString HintLog::shown() const
{
    QString caption = text();
    caption.remove(QLatin1Char('\r'));
    return caption.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\t'), QLatin1Char(' '));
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
    // U+009C splits a text into the variants Qt's text drawing chooses from by width.
    return isEnabled() && wordWrap() && (drawn & (Qt::AlignBottom | Qt::AlignVCenter)) == 0 &&
           (drawn & (Qt::AlignHCenter | Qt::AlignJustify)) == 0 && !text().contains(QChar(0x9c));
}

// Each line of the caption in a layout of its own, the lines placed as the whole caption's.
// Whether the lines laid out before were kept.
bool HintLog::layoutnewlines(const QString &shown, Qt::LayoutDirection direction)
{
    const qreal width = std::max(0, contentsRect().width());
    const qreal leading = QFontMetricsF(font()).leading();
    const bool kept = shown.startsWith(laidout.shown) &&
                      (laidout.shown.isEmpty() || laidout.shown.endsWith(QChar::LineSeparator)) &&
                      laidout.font == font() && laidout.width == width && laidout.direction == direction;
    if (!kept) {
        lines.clear();
        laidout = {QString(), font(), width, direction, -leading, -leading, true};
    }
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    for (qsizetype from = laidout.shown.size(); from < shown.size();) {
        const qsizetype end = shown.indexOf(QChar::LineSeparator, from);
        const qsizetype to = end < 0 ? shown.size() : end + 1;
        lines.push_back(layoutline(shown.mid(from, to - from), option));
        from = to;
    }
    laidout.shown = shown;
    return kept;
}

HintLog::Line HintLog::layoutline(const QString &text, const QTextOption &option)
{
    Line line{{}, laidout.bottom, laidout.bottom};
    QTextLayout layout(text, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        // The empty line after a last line separator counts only where the caption ends.
        laidout.end = placeline(row, laidout.bottom);
        if (row.textStart() < text.size()) {
            laidout.bottom = laidout.end;
            laidout.drawable =
                laidout.drawable && !(option.textDirection() == Qt::RightToLeft && endsinspace(text, row));
        }
    }
    layout.endLayout();
    line.top = std::min(line.top, layout.lineCount() > 0 ? layout.lineAt(0).y() : line.top);
    line.bottom = std::max(line.bottom, laidout.bottom);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        line.rows.push_back({row.glyphRuns(), row.horizontalAdvance(), row.naturalTextWidth()});
        // A mark may reach above or below its line's box, into a neighbour's rows.
        for (const QGlyphRun &run : line.rows.back().runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph) {
                const QRectF ink = run.rawFont().boundingRect(glyphs.at(glyph)).translated(positions.at(glyph));
                line.top = std::min(line.top, ink.top());
                line.bottom = std::max(line.bottom, ink.bottom());
            }
        }
    }
    return line;
}

// The lines whose rows meet the rows to repaint, their glyphs as the layout placed them.
void HintLog::drawlaidout(QPainter &painter, const QRect &dirty) const
{
    const QRectF area = contentsRect();
    qreal widest = 0;
    for (const Line &line : lines) {
        for (const Row &row : line.rows) {
            widest = std::max(widest, row.width);
        }
    }
    // As Qt does for a text that does not fit its rectangle.
    if (widest > area.width() || laidout.end > area.height()) {
        painter.setClipRect(area, Qt::IntersectClip);
    }
    const bool right = (drawnalignment() & Qt::AlignRight) != 0;
    for (const Line &line : lines) {
        if (area.y() + line.bottom < dirty.top() || area.y() + line.top > dirty.bottom() + 1) {
            continue;
        }
        for (const Row &row : line.rows) {
            const QPointF at(area.x() + (right ? area.width() - row.advance : 0), area.y());
            for (const QGlyphRun &run : row.runs) {
                painter.drawGlyphRun(at, run);
            }
        }
    }
}

} // namespace chromaquiz
