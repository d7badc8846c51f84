// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "scale.h"

#include "places.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace chromaquiz {

namespace {

constexpr const char *scalevariable = "QT_SCALE_FACTOR";

// The factor QT_SCALE_FACTOR sets, as the toolkit reads it; none where it is unset or no
// number, which the toolkit passes over itself.
std::optional<double> environmentscale()
{
    bool number = false;
    const double factor = qgetenv(scalevariable).toDouble(&number);
    return number ? std::optional(factor) : std::nullopt;
}

void sayignored(double factor, const char *why)
{
    // The number as read, never the variable's own bytes, which could hold anything.
    std::fprintf(stderr, "chromaquiz: ignoring QT_SCALE_FACTOR of %s: %s\n", QByteArray::number(factor).constData(),
                 why);
}

} // namespace

void dropunusablescale()
{
    const std::optional<double> factor = environmentscale();
    if (factor && !(std::isfinite(*factor) && *factor > 0)) {
        sayignored(*factor, "not a finite positive number");
        qunsetenv(scalevariable);
    }
}

void zoomnextapplication(double zoom)
{
    qputenv(scalevariable, QByteArray::number(environmentscale().value_or(1) * zoom, 'g', 17));
}

double boundedratio(double asked, QSizeF room)
{
    const auto window = places::frmChromaquiz.size<QSizeF>();
    const double fits = std::min(room.width() / window.width(), room.height() / window.height());
    return std::max(1.0, std::min(asked, fits));
}

bool dpigrowswindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr && QGuiApplication::platformName() == u"xcb" &&
           screen->devicePixelRatio() / environmentscale().value_or(1) > 1;
}

double wantedratio(double zoom)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double wanted = (screen == nullptr ? 1 : screen->devicePixelRatio()) * zoom;
    if (wanted < 1 && environmentscale().value_or(1) < 1) {
        sayignored(*environmentscale(), "the window is not drawn smaller than its design");
    }
    return wanted;
}

double rescaletofit(double wanted)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1;
    }
    const double ratio = screen->devicePixelRatio();
    if (!(std::isfinite(ratio) && ratio > 0 && std::isfinite(wanted))) {
        return 1;
    }
    // The toolkit gives the room in whole pixels of the scale: up to half a pixel of it more
    // than the screen has.
    const double slack = ratio == 1 ? 0 : ratio / 2;
    const QSizeF room = screen->availableGeometry().size().toSizeF() * ratio - QSizeF(slack, slack);
    const double rescale = boundedratio(wanted, room) / ratio;
    // A change within what the room is known to is none: the window is as large as it can be.
    if (std::abs(rescale - 1) * places::frmChromaquiz.width * ratio < slack + 1) {
        return 1;
    }
    return rescale;
}

} // namespace chromaquiz
