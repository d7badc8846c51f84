#pragma once

#include "gamestate.h"

#include <cstdint>
#include <string>

namespace chromaquiz {

inline constexpr std::int16_t intMaxChecks = 10;
inline constexpr std::int16_t intWarnAt = 9;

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

} // namespace chromaquiz
