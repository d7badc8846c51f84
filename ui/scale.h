// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSizeF>

// How large the window is drawn: the toolkit scales places, sizes and fonts together by the
// screen's device pixel ratio, which the desktop's dpi, the screen's own scale and
// QT_SCALE_FACTOR make up, and which the toolkit takes only as it starts.
namespace chromaquiz {

// Drops a QT_SCALE_FACTOR that is no finite positive number (0, nan, inf, a negative one),
// saying so in one line, so that the toolkit does not draw an invisible or boundless window.
// Before the application object.
void dropunusablescale();

// Zooms every screen by the given factor, on top of any zoom already set, for the application
// object made next.
void zoomnextapplication(double zoom);

// The device pixel ratio the window is drawn at where `asked` is wanted and the screen leaves
// `room` (its available area, in the screen's own pixels): never smaller than the design's own
// size, never larger than the room holds, but for a room smaller than the design itself.
[[nodiscard]] double boundedratio(double asked, QSizeF room);

// Whether the primary screen's own dpi grows the window already, apart from QT_SCALE_FACTOR:
// under X, a desktop's Xft.dpi. Needs the application object.
[[nodiscard]] bool dpigrowswindow();

// The device pixel ratio the window would be drawn at on the primary screen, grown by `zoom`
// beyond the screen's own; says in one line when a QT_SCALE_FACTOR below 1 would make it
// smaller than its design, which is not done. Needs the application object.
[[nodiscard]] double wantedratio(double zoom);

// By how much the primary screen's device pixel ratio is to change for the window to be drawn
// at the wanted one, bounded as boundedratio() says: 1 where it is already, as far as the
// screen's room is known. Needs the application object.
[[nodiscard]] double rescaletofit(double wanted);

} // namespace chromaquiz
