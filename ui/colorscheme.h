#pragma once

#include <QPalette>

namespace chromaquiz {

// The toolkit's own dark palette (Qt 6.5 and later), made from its values on any Qt.
[[nodiscard]] QPalette darkpalette();

// Where the toolkit reports that the desktop prefers a dark colour scheme but hands out a
// light palette, the application takes the dark one, and follows the preference as it changes.
void followcolorscheme();

} // namespace chromaquiz
