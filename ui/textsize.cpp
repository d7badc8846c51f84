// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "textsize.h"

#include "places.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace chromaquiz {

namespace {

struct DesktopFont {
    std::string_view desktop; // as XDG_CURRENT_DESKTOP names it
    double points;            // its general font's size as it comes
};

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
        for (const DesktopFont &known : desktopfonts) {
            if (name.compare(QLatin1StringView(known.desktop.data(), static_cast<qsizetype>(known.desktop.size())),
                             Qt::CaseInsensitive) == 0) {
                return known.points;
            }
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

} // namespace chromaquiz
