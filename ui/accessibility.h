// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chromaquiz {

// Gives screen readers the game's own accessible objects: the window as a window named by
// its title, the hint log reviewed one hint a line, and (before Qt 6.8) the notice that
// speaks each new hint. Installed once, before the window is made.
void installaccessibility();

} // namespace chromaquiz
