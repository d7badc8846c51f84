// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "portal.h"

// How much bigger than its default the player has asked the desktop to make its text: the
// window's whole design grows by as much.
namespace chromaquiz {

// KDE's: its general font's size in the kdeglobals that KDE itself reads first (under
// XDG_CONFIG_HOME, then each of XDG_CONFIG_DIRS), against KDE's default. Read from the file,
// so before the application object, and so that a size that is none (0, negative, nan) is
// not taken for the toolkit's fallback. 1 on any other desktop, or where no size is set.
[[nodiscard]] double kdetextzoom();

// GNOME's, from the portal's settings: its Large Text factor, where the toolkit does not
// follow it already through the dpi (`indpi`: GNOME's settings daemon writes it into
// Xft.dpi under X), times its interface font's size against GNOME's default. 1 on any other
// desktop.
[[nodiscard]] double gnometextzoom(const DesktopSettings &settings, bool indpi);

// Whether the session is GNOME's, whose text size and style only the portal tells: elsewhere
// the toolkit's platform theme reads the desktop's own, and the game asks no portal.
[[nodiscard]] bool gnomedesktop();

} // namespace chromaquiz
