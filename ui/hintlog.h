// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFrame>
#include <QGlyphRun>
#include <QList>
#include <QTextLayout>

#include <vector>

namespace chromaquiz {

// The hint log: a label whose caption holds one hint a line, CR LF between them, drawn as a
// plain-text label draws it. A widget of its own rather than a QLabel, whose every new
// caption repaints the whole label: a caption that only grew by whole lines repaints only
// the band of the lines it gained. A type of its own too so that screen readers are given
// its line-by-line review (accessibility.cpp).
class HintLog final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    using QFrame::QFrame;

    [[nodiscard]] QString text() const { return strCaption; }
    void setText(const QString &caption);
    [[nodiscard]] Qt::Alignment alignment() const { return aligned; }
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] bool wordWrap() const { return wrapped; }
    void setWordWrap(bool wrap);

    // The direction its lines are drawn in, by the text's first strong letter, and their
    // alignment in it: the log's own, mirrored for a right-to-left text.
    [[nodiscard]] Qt::LayoutDirection textdirection() const;
    [[nodiscard]] Qt::Alignment drawnalignment() const;

    // Gives a line of the caption its width and puts it as Qt puts the lines of a text drawn
    // in a rectangle: on the first whole pixel at least the font's leading below the bottom
    // of the line before (-leading for the first). Returns the line's own bottom.
    [[nodiscard]] qreal placeline(QTextLine &line, qreal bottom) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the lines were laid out for: while it holds, a caption that only grew by whole
    // lines needs only those laid out.
    struct Laidout {
        QString shown;
        QFont font;
        qreal width = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal bottom = 0; // of the last line, before the leading of the next
        qreal end = 0;    // of the caption, with the empty line after a last line separator
        bool drawable = true;
    };
    // A line of the caption as laid out: each row's glyphs, placed from the contents' top
    // left, the row's advance (for a right-aligned row) and its width.
    struct Row {
        QList<QGlyphRun> runs;
        qreal advance = 0;
        qreal width = 0;
    };
    // A line of the caption, and the rows its box and its ink take, from the contents' top.
    struct Line {
        std::vector<Row> rows;
        qreal top = 0;
        qreal bottom = 0;
    };

    [[nodiscard]] QString shown() const;
    [[nodiscard]] bool drawslaidout() const;
    [[nodiscard]] QRect band(std::size_t from) const;
    bool layoutnewlines(const QString &shown, Qt::LayoutDirection direction);
    [[nodiscard]] Line layoutline(const QString &text, const QTextOption &option);
    void drawlaidout(QPainter &painter, const QRect &dirty) const;

    QString strCaption;
    Qt::Alignment aligned = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrapped = false;
    Laidout laidout;
    std::vector<Line> lines;
};

} // namespace chromaquiz
