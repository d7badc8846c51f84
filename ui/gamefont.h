#pragma once

#include <QFont>

namespace chromaquiz {

// The window's face at 8.25 pt: the one the layout was drawn for where the system has it,
// otherwise a face of the same widths, so that a hint line fits the hint log unwrapped.
[[nodiscard]] QFont gamefont(QFont::Weight weight);

} // namespace chromaquiz
