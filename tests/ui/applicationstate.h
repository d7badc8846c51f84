// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace chromaquiz::testing {

// What a test may set on the whole application: its palette, layout direction and style, as
// they stood when taken. Restored from a test's cleanup(), which runs however the test ended,
// so that a check that failed halfway cannot leave every later test in its desktop.
class ApplicationState {
public:
    ApplicationState()
        : palette(QApplication::palette()), direction(QApplication::layoutDirection()),
          style(QApplication::style()->metaObject()), stylename(QApplication::style()->name())
    {
    }

    void restore() const
    {
        if (QApplication::style()->metaObject() != style || QApplication::style()->name() != stylename) {
            QApplication::setStyle(stylename);
        }
        QApplication::setLayoutDirection(direction);
        QApplication::setPalette(palette);
    }

private:
    QPalette palette;
    Qt::LayoutDirection direction;
    const QMetaObject *style;
    QString stylename;
};

} // namespace chromaquiz::testing
