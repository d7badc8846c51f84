// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace chromaquiz {

class frmChromaquiz;

// The game's window as a screen reader meets it: a window (a frame), named by its title,
// so that screen readers announce it rather than a plain panel.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(frmChromaquiz *window);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
};

} // namespace chromaquiz
