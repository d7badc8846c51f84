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

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace chromaquiz
