// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "pegs.h"

#include <QApplication>
#include <QStyleHints>

namespace chromaquiz {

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

namespace {

// Black on white, or white on black where the desktop prefers dark: the colours of GNOME's
// high contrast, with its highlight.
QPalette highcontrastpalette(bool dark)
{
    const QColor window = dark ? Qt::black : Qt::white;
    const QColor text = dark ? Qt::white : Qt::black;
    QPalette palette(window, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                           QPalette::ToolTipText, QPalette::PlaceholderText}) {
        palette.setColor(role, text);
    }
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::HighlightedText}) {
        palette.setColor(role, window);
    }
    palette.setColor(QPalette::Highlight, dark ? QColor(26, 235, 255) : QColor(55, 0, 110));
    palette.setColor(QPalette::Link, palette.color(QPalette::Highlight));
    return palette;
}

} // namespace

void takedesktopstyle(const DesktopSettings &settings)
{
    if (settings.highcontrast) {
        QApplication::setPalette(highcontrastpalette(settings.dark));
    } else if (settings.dark && islight(QApplication::palette())) {
        QApplication::setPalette(darkpalette());
    }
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
