// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "gamestate.h"

#include <chrono>
#include <cmath>

namespace chromaquiz {

namespace {

// A reading of the system clock, as a seed.
std::uint32_t clockseed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(bits ^ (bits >> 32U));
}

} // namespace

void GameState::setpeg(std::int16_t intPosition, PegColor intColor)
{
    switch (intPosition) {
    case 1:
        intGuess1 = intColor;
        break;
    case 2:
        intGuess2 = intColor;
        break;
    case 3:
        intGuess3 = intColor;
        break;
    default:
        break;
    }
}

bool GameState::guessmatches() const
{
    return intGuess1 == intAnswer1 && intGuess2 == intAnswer2 && intGuess3 == intAnswer3;
}

PegColor drawpeg(float r)
{
    // In double, r * 5 stays below 5 for every float r below 1.
    return static_cast<PegColor>(std::floor(static_cast<double>(r) * 5.0) + 1);
}

void newgame(GameState &state, RandomSource &random)
{
    random.seed(clockseed());
    state.intAnswer1 = drawpeg(random.next());
    state.intAnswer2 = drawpeg(random.next());
    state.intAnswer3 = drawpeg(random.next());
}

void color(std::int16_t intAnswer, std::string &strColor)
{
    if (intAnswer >= 1 && intAnswer <= intColors) {
        strColor = pegcolors.at(static_cast<std::size_t>(intAnswer - 1)).name;
    }
}

} // namespace chromaquiz
