// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QtGlobal>

// How the desktop's settings reach the window: the text size it asks for and its colour
// scheme.
namespace chromaquiz {

// How much the window's design is to grow where the player has asked the desktop for
// bigger text than it has by default: the ratio of the desktop's general font to that
// default, no more than lets the window fit its screen, and 1 where the desktop asks for no
// more (or its default is not known). Read from the toolkit's platform theme, so only while
// an application object stands and before the game sets a font of its own.
[[nodiscard]] double desktoptextzoom();

// Zooms every screen by the given factor, on top of any zoom the player set, for the
// application object made next: the toolkit then scales places, sizes and fonts together,
// as it does for a screen of more dots per inch. It takes the factor only as it starts.
void zoomnextapplication(double zoom);

// The toolkit's own dark palette (Qt 6.5 and later), made from its values on any Qt.
[[nodiscard]] QPalette darkpalette();

// Where the toolkit reports that the desktop prefers a dark colour scheme but hands out a
// light palette, the application takes the dark one, and follows the preference as it changes.
void followcolorscheme();

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// The application's palette for the scheme: the toolkit's own, or the dark one where the
// scheme is dark and the toolkit's palette light.
void takecolorscheme(Qt::ColorScheme scheme);
#endif

} // namespace chromaquiz
