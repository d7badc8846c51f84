// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

// The desktop's settings as the desktop portal publishes them over D-Bus, where GNOME keeps
// its text size and style on X11 and Wayland alike, and in a sandbox.
namespace chromaquiz {

struct DesktopSettings {
    // GNOME's Large Text: a factor on every text.
    std::optional<double> textscaling;
    // The size in points of GNOME's interface font.
    std::optional<double> fontpoints;
    bool dark = false;
    bool highcontrast = false;
};

// The settings in the form the portal hands them out: keys by namespace.
using PortalValues = QMap<QString, QVariantMap>;

// What the portal's values say; a value of the wrong kind, or no finite positive size, counts
// as unset.
[[nodiscard]] DesktopSettings desktopsettings(const PortalValues &values);

// The portal's values, read once: none where no portal runs or answers soon, so that a
// desktop without one starts as fast. Needs the application object.
[[nodiscard]] PortalValues portalvalues();

} // namespace chromaquiz
