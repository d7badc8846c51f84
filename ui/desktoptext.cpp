// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "desktoptext.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace chromaquiz {

namespace {

// Never smaller than the design: a zoom below 1 is 1.
double growthonly(double zoom)
{
    return std::isfinite(zoom) ? std::max(1.0, zoom) : 1;
}

// The desktops' own default sizes of their general font, in points.
constexpr double kdedefault = 10;
constexpr double gnomedefault = 11;

enum class Desktop { kde, gnome, other };

// The first desktop the session names that has a known text size.
Desktop currentdesktop()
{
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const QStringView name : QStringView(current).split(u':')) {
        if (name.compare(u"KDE", Qt::CaseInsensitive) == 0) {
            return Desktop::kde;
        }
        if (name.compare(u"GNOME", Qt::CaseInsensitive) == 0) {
            return Desktop::gnome;
        }
    }
    return Desktop::other;
}

// The points of a font as KDE writes it: "family,points,pixels,..."; 0 for none.
double fontpoints(const QVariant &font)
{
    // Unquoted, the settings' reader hands the fields over as a list.
    const QStringList fields =
        font.userType() == QMetaType::QStringList ? font.toStringList() : font.toString().split(u',');
    bool number = false;
    const double points = fields.value(1).toDouble(&number);
    return number && std::isfinite(points) && points > 0 ? points : 0;
}

} // namespace

double kdetextzoom()
{
    if (currentdesktop() != Desktop::kde) {
        return 1;
    }
    // The first file that sets the font decides, as in KDE's own cascade of files.
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = QDir(folder).filePath(QStringLiteral("kdeglobals"));
        if (!QFileInfo(path).isReadable()) {
            continue;
        }
        const QVariant font = QSettings(path, QSettings::IniFormat).value(QStringLiteral("font"));
        if (font.isValid()) {
            return growthonly(fontpoints(font) / kdedefault);
        }
    }
    return 1;
}

double gnometextzoom(const DesktopSettings &settings, bool indpi)
{
    if (!gnomedesktop()) {
        return 1;
    }
    const double scaling = indpi ? 1 : settings.textscaling.value_or(1);
    return growthonly(scaling * settings.fontpoints.value_or(gnomedefault) / gnomedefault);
}

bool gnomedesktop()
{
    return currentdesktop() == Desktop::gnome;
}

} // namespace chromaquiz
