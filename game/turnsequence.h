// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace chromaquiz {

inline constexpr std::int16_t intMaxChecks = 10;
inline constexpr std::int16_t intWarnAt = 9;

// The messages of the turn rules, besides the revealed code.
inline constexpr std::string_view strYouWon = "You won!";
inline constexpr std::string_view strLastGuess = "Last Guess";
inline constexpr std::string_view strYouLose = "You lose";

// What the engine needs from the window.
class GameView {
public:
    GameView() = default;
    GameView(const GameView &) = delete;
    GameView &operator=(const GameView &) = delete;
    virtual ~GameView() = default;

    // Modal: returns once the player has dismissed the message.
    virtual void showmessage(const std::string &strMessage) = 0;
    virtual void appendhint(const std::string &strLine) = 0;
    // Ends the game. The engine returns at once after calling it, so no later
    // step of a sequence runs whatever the view does.
    virtual void endprogram() = 0;
};

void checkwin(const GameState &state, GameView &view);
void checkguess(GameState &state, GameView &view);
void giveup(const GameState &state, GameView &view);

// The message that reveals the code, the three colours' names left to right.
[[nodiscard]] std::string revealmessage(const GameState &state);

} // namespace chromaquiz
