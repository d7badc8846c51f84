// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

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

} // namespace chromaquiz
