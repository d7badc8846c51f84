// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "gamefont.h"

#include "scriptfonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace chromaquiz {

namespace {

// The first of these the system has; empty for none, leaving the desktop's sans-serif.
const QString &gamefamily()
{
    static const QString family = [] {
        // The installed families as they are: asking for each name would have fontconfig
        // resolve it as an alias, which costs more than the whole list.
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                      "Nimbus Sans", "Arial", "Helvetica"}) {
            QString name = QString::fromLatin1(candidate);
            if (installed.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
        return QString();
    }();
    return family;
}

// The layout is drawn in pixels for 8.25 pt at 96 dpi, which is 11 px.
constexpr double layoutpoints = 8.25;
constexpr double layoutdpi = 96;

// The size in points that gives the font the layout's pixels: 11 px whatever the desktop's
// font dpi, since the window's pixels do not grow with it (they do where the toolkit scales
// the whole window, and then the dpi it reports stays 96). A face wider than the layout's own
// is made smaller until a sample of text is no wider than there, so that captions and hint
// lines still fit. The layout's own faces have its widths, and the script faces that take
// their place are checked caption by caption by the tests: neither is measured, which would
// load the face before the window is first painted.
double gamepointsize(const QFont &font)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : layoutdpi;
    QFont sized(font);
    sized.setPointSizeF(layoutpoints * layoutdpi / dpi);
    if (!gamefamily().isEmpty()) {
        return sized.pointSizeF();
    }
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog: 0123456789!");
    // The sample's width in pixels in the layout's face (Liberation Sans, Arimo and Nimbus Sans
    // share their widths) at 11 px, with 1 % for hinting.
    const double allowed = (font.bold() ? 306.5 : 287.6) * 1.01;
    for (int step = 0; step < 10 && QFontMetricsF(sized).horizontalAdvance(sample) > allowed; ++step) {
        sized.setPointSizeF(sized.pointSizeF() * 0.97);
    }
    return sized.pointSizeF();
}

} // namespace

QFont gamefont(QFont::Weight weight)
{
    QFont font;
    if (!gamefamily().isEmpty()) {
        font.setFamily(gamefamily());
    }
    usescriptface(font);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPointSizeF(gamepointsize(font));
    return font;
}

} // namespace chromaquiz
