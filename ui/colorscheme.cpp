// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "colorscheme.h"

#include <QApplication>
#include <QStyleHints>

namespace chromaquiz {

bool islight(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness();
}

QPalette darkpalette()
{
    const QColor text(240, 240, 240);
    const QColor window(50, 50, 50);
    QPalette palette(window, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                           QPalette::HighlightedText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, window.darker(140));
    palette.setColor(QPalette::AlternateBase, window.darker(110));
    palette.setColor(QPalette::ToolTipBase, window.darker(140));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    palette.setColor(QPalette::Link, QColor(48, 140, 198).lighter(130));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, text.darker(160));
    }
    return palette;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
void takecolorscheme(Qt::ColorScheme scheme)
{
    // An empty palette hands the application the toolkit's own again.
    QApplication::setPalette(QPalette());
    if (scheme == Qt::ColorScheme::Dark && islight(QApplication::palette())) {
        QApplication::setPalette(darkpalette());
    }
}
#endif

void followcolorscheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QStyleHints *hints = QGuiApplication::styleHints();
    // A light desktop keeps the toolkit's palette untouched.
    if (hints->colorScheme() == Qt::ColorScheme::Dark) {
        takecolorscheme(hints->colorScheme());
    }
    QObject::connect(hints, &QStyleHints::colorSchemeChanged, qApp, &takecolorscheme);
#endif
}

} // namespace chromaquiz
