// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace chromaquiz {

// The window's face at the layout's 11 px (8.25 pt at 96 dpi): the one the layout was drawn
// for where the system has it, otherwise a face of the same widths, so that a hint line fits
// the hint log unwrapped; a wider face is made smaller to fit.
[[nodiscard]] QFont gamefont(QFont::Weight weight);

} // namespace chromaquiz
