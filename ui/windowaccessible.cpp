// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "windowaccessible.h"

#include "frmchromaquiz.h"

namespace chromaquiz {

WindowAccessible::WindowAccessible(frmChromaquiz *window) : QAccessibleWidget(window, QAccessible::Window)
{
}

QString WindowAccessible::text(QAccessible::Text t) const
{
    QString str = QAccessibleWidget::text(t);
    // Newer Qt (6.11; 6.8 not yet) names a window after the title of its platform window,
    // made only when the window is first shown: until then the name would be empty. Qt's
    // own answer stays first, so that a retitled window still reports its change.
    if (t == QAccessible::Name && str.isEmpty()) {
        str = widget()->windowTitle();
    }
    return str;
}

} // namespace chromaquiz
