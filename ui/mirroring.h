// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace chromaquiz {

// The window's design is drawn left to right. In a right-to-left language it is read in a
// mirror: every control, down to the options inside the frames, stands as far from its
// parent's right edge as the design puts it from the left. Left to right, nothing moves.
void mirrorfordirection(QWidget &window);

} // namespace chromaquiz
