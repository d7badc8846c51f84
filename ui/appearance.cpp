// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "pegs.h"
#include "places.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QScreen>
#include <QSize>
#include <QStyleHints>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace chromaquiz {

namespace {

// A desktop as XDG_CURRENT_DESKTOP names it, and its general font's size in points as it comes.
using DesktopFont = std::pair<std::string_view, double>;

// A desktop that gives larger text by the dpi (GNOME's Large Text under X) keeps its font's
// points, and the toolkit already scales the whole window for it.
constexpr std::array desktopfonts{DesktopFont{"KDE", 10}, DesktopFont{"GNOME", 11}};

constexpr const char *scalevariable = "QT_SCALE_FACTOR";

// The default font size of the first desktop the session names that has a known one; 0 for
// none.
double defaultpoints()
{
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QStringView name : QStringView(current).split(u':')) {
        const auto *const known = std::ranges::find_if(desktopfonts, [name](const DesktopFont &font) {
            return name.compare(QLatin1StringView(font.first.data(), static_cast<qsizetype>(font.first.size())),
                                Qt::CaseInsensitive) == 0;
        });
        if (known != desktopfonts.end()) {
            return known->second;
        }
    }
    return 0;
}

// The most the window may grow and still fit the room its screen leaves for windows.
double roomtogrow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1;
    }
    const QSize room = screen->availableGeometry().size();
    const auto window = places::frmChromaquiz.size<QSize>();
    return std::min(static_cast<double>(room.width()) / window.width(),
                    static_cast<double>(room.height()) / window.height());
}

} // namespace

double desktoptextzoom()
{
    const double points = defaultpoints();
    if (points <= 0) {
        return 1;
    }
    const double asked = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF() / points;
    return std::max(1.0, std::min(asked, roomtogrow()));
}

void zoomnextapplication(double zoom)
{
    bool set = false;
    const double already = qEnvironmentVariable(scalevariable).toDouble(&set);
    qputenv(scalevariable, QByteArray::number((set ? already : 1) * zoom));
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
