#pragma once

#include "gamestate.h"

#include <QColor>

class QWidget;

namespace chromaquiz {

// The display colour of a peg colour, from its 0x00BBGGRR form.
[[nodiscard]] QColor displaycolor(PegColor intColor);

// WCAG 2 contrast ratio of two colours, 1 to 21.
[[nodiscard]] double contrastratio(const QColor &a, const QColor &b);

// Draws the widget's text in the peg's display colour on a background of its own that
// contrasts with it, whatever the desktop's palette: some display colours cannot be
// read on a light window, others not on a dark one.
void paintpeg(QWidget &widget, PegColor intColor);

} // namespace chromaquiz
