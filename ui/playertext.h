// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QString>

#include <cstdint>
#include <string>

namespace chromaquiz {

// The name of a peg colour in the player's language, as options and order labels show it;
// empty for a value that is no colour.
[[nodiscard]] QString colorname(PegColor intColor);

// A line of the hint log in the player's language, ending in CR LF as the engine's does.
[[nodiscard]] QString hinttext(std::int16_t intPCorrect, std::int16_t intCCorrect);

// The message that reveals the state's code, in the player's language.
[[nodiscard]] QString revealtext(const GameState &state);

// One of the turn rules' fixed messages in the player's language; any other text passes
// unchanged.
[[nodiscard]] QString messagetext(const std::string &strMessage);

} // namespace chromaquiz
