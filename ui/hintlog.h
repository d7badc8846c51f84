// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace chromaquiz {

// The hint log: a label whose caption holds one hint a line, CR LF between them. A type of
// its own, so that screen readers are given its line-by-line review (hintlogaccessible.h),
// and so that it draws only the line breaks of its caption.
class HintLog final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The direction its lines are drawn in, by the text's first strong letter, and their
    // alignment in it: the label's own, mirrored for a right-to-left text.
    [[nodiscard]] Qt::LayoutDirection textdirection() const;
    [[nodiscard]] Qt::Alignment drawnalignment() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace chromaquiz
