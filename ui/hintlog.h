// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace chromaquiz {

// The hint log: a label whose caption holds one hint a line, CR LF between them. A type of
// its own, so that screen readers are given its line-by-line review (accessibility.cpp),
// and so that it draws only the line breaks of its caption.
class HintLog final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The direction its lines are drawn in, by the text's first strong letter, and their
    // alignment in it: the label's own, mirrored for a right-to-left text.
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

    [[nodiscard]] bool drawslaidout() const;
    void layoutnewlines(const QString &shown, Qt::LayoutDirection direction);
    void drawlaidout(QPainter &painter) const;

    Laidout laidout;
    std::vector<std::unique_ptr<QTextLayout>> lines;
};

} // namespace chromaquiz
