// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace chromaquiz {

// A peg's colour: 1 to 5, in the top-to-bottom order of the options in a frame.
using PegColor = std::int16_t;

struct PegColorInfo {
    PegColor value;
    std::string_view name;
    std::uint32_t display; // 0x00BBGGRR
};

inline constexpr std::int16_t intPegs = 3;
inline constexpr std::int16_t intColors = 5;

inline constexpr std::array<PegColorInfo, intColors> pegcolors{{
    {1, "Yellow", 0x0000FFFF},
    {2, "Blue", 0x00C00000},
    {3, "Red", 0x000000C0},
    {4, "Green", 0x00008000},
    {5, "White", 0x00FFFFFF},
}};

// The source of the secret code: uniform values in [0, 1), seeded once per game.
// The caller owns it, so tests can script the draws.
class RandomSource {
public:
    RandomSource() = default;
    RandomSource(const RandomSource &) = delete;
    RandomSource &operator=(const RandomSource &) = delete;
    virtual ~RandomSource() = default;

    virtual void seed(std::uint32_t intSeed) = 0;
    virtual float next() = 0;
};

struct GameState {
    std::int16_t intGuess1 = 0;
    std::int16_t intGuess2 = 0;
    std::int16_t intGuess3 = 0;
    std::int16_t intAnswer1 = 0;
    std::int16_t intAnswer2 = 0;
    std::int16_t intAnswer3 = 0;
    std::int16_t intGuessCount = 0;

    void setpeg(std::int16_t intPosition, PegColor intColor);
    [[nodiscard]] bool guessmatches() const;
};

// Maps one value r in [0, 1) to a peg: floor(r * 5) + 1.
[[nodiscard]] PegColor drawpeg(float r);

// Seeds the source from the clock, then draws the three secret pegs in order.
void newgame(GameState &state, RandomSource &random);

// Leaves strColor as it is for a value outside 1 to 5.
void color(std::int16_t intAnswer, std::string &strColor);

} // namespace chromaquiz
