// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "mirroring.h"

#include <QStyle>
#include <QWidget>

namespace chromaquiz {

void mirrorfordirection(QWidget &window)
{
    if (window.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    // Each within its own parent, whose size does not change when it moves.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        control->setGeometry(QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(), control->geometry()));
    }
}

} // namespace chromaquiz
