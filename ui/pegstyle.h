#pragma once

#include "gamestate.h"

#include <QColor>
#include <QString>

class QWidget;

namespace chromaquiz {

// The name of a peg colour, as options and order labels show it.
[[nodiscard]] QString colorname(PegColor intColor);

// The display colour of a peg colour, from its 0x00BBGGRR form.
[[nodiscard]] QColor displaycolor(PegColor intColor);

// Draws the widget's text in the peg's display colour on a chip of white or black, whichever
// contrasts more with it (WCAG 2), whatever the desktop's palette: some display colours
// cannot be read on a light window, others not on a dark one.
void paintpeg(QWidget &widget, PegColor intColor);

} // namespace chromaquiz
