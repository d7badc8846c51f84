// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "scoring.h"

#include <array>

namespace chromaquiz {

namespace {

std::array<std::int16_t, intPegs> guesspegs(const GameState &state)
{
    return {state.intGuess1, state.intGuess2, state.intGuess3};
}

std::array<std::int16_t, intPegs> answerpegs(const GameState &state)
{
    return {state.intAnswer1, state.intAnswer2, state.intAnswer3};
}

} // namespace

void checkpegs(const GameState &state, std::int16_t &intPCorrect)
{
    const auto guess = guesspegs(state);
    const auto answer = answerpegs(state);
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (guess.at(i) == answer.at(i)) {
            ++intPCorrect;
        }
    }
}

void checkcolors(const GameState &state, std::int16_t &intCCorrect)
{
    std::array<bool, intPegs> paired{};
    const auto answer = answerpegs(state);
    for (const std::int16_t intGuess : guesspegs(state)) {
        for (std::size_t j = 0; j < answer.size(); ++j) {
            if (!paired.at(j) && answer.at(j) == intGuess) {
                paired.at(j) = true;
                ++intCCorrect;
                break;
            }
        }
    }
}

std::string hintline(std::int16_t intPCorrect, std::int16_t intCCorrect)
{
    return "Pegs correct: " + std::to_string(intPCorrect) + " Colors Correct: " + std::to_string(intCCorrect) + "\r\n";
}

} // namespace chromaquiz
