// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "portal.h"

#include <QPalette>
#include <QtGlobal>

// How the desktop's colour scheme and contrast reach the window.
namespace chromaquiz {

// The toolkit's own dark palette (Qt 6.5 and later), made from its values on any Qt.
[[nodiscard]] QPalette darkpalette();

// The palette for the style the portal reports, where the toolkit's own does not follow it
// (it reads neither before Qt 6.5, nor high contrast): high contrast, or the dark palette
// where the toolkit's is light; the toolkit's own otherwise.
void takedesktopstyle(const DesktopSettings &settings);

// Where the toolkit reports that the desktop prefers a dark colour scheme but hands out a
// light palette, the application takes the dark one, and follows the preference as it changes.
void followcolorscheme();

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// The application's palette for the scheme: the toolkit's own, or the dark one where the
// scheme is dark and the toolkit's palette light.
void takecolorscheme(Qt::ColorScheme scheme);
#endif

} // namespace chromaquiz
