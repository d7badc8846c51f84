// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QColor>

class QWidget;

namespace chromaquiz {

// The display colour of a peg colour, from its 0x00BBGGRR form.
[[nodiscard]] QColor displaycolor(PegColor intColor);

// Draws the widget's text in the peg's display colour on a chip of white or black, whichever
// contrasts more with it (at least 4.58:1 on every peg colour), whatever the desktop's palette:
// some display colours cannot be read on a light window, others not on a dark one. On a dark
// desktop the white chips are toned down as far as their captions keep 4.5:1.
void paintpeg(QWidget &widget, PegColor intColor);

} // namespace chromaquiz
