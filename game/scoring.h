// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <cstdint>
#include <string>

namespace chromaquiz {

// Adds the number of guess pegs of the right colour in the right place.
void checkpegs(const GameState &state, std::int16_t &intPCorrect);

// Adds the number of guess pegs that pair by colour with a code peg, each code peg
// serving once, place regardless.
void checkcolors(const GameState &state, std::int16_t &intCCorrect);

// One line of the hint log, ending in CR LF.
[[nodiscard]] std::string hintline(std::int16_t intPCorrect, std::int16_t intCCorrect);

} // namespace chromaquiz
