// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace chromaquiz {

// One of the window's push buttons. Enter and keypad Enter press it as Space does, and only
// while it has the focus: it is never a default button, which would take Enter from anywhere
// in the window. A key held down presses it once. The keyboard's focus on it is a ring along
// its edge in black or white, whichever stands out from the button.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString &strCaption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace chromaquiz
