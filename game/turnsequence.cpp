// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "turnsequence.h"

#include "scoring.h"

namespace chromaquiz {

void checkwin(const GameState &state, GameView &view)
{
    if (state.guessmatches()) {
        view.showmessage(std::string(strYouWon));
        view.endprogram();
    }
}

void checkguess(GameState &state, GameView &view)
{
    ++state.intGuessCount;
    if (state.guessmatches()) {
        checkwin(state, view);
        return;
    }
    if (state.intGuessCount == intWarnAt) {
        view.showmessage(std::string(strLastGuess));
    }
    if (state.intGuessCount == intMaxChecks) {
        view.showmessage(std::string(strYouLose));
        giveup(state, view);
        return;
    }
    std::int16_t intCCorrect = 0;
    checkcolors(state, intCCorrect);
    std::int16_t intPCorrect = 0;
    checkpegs(state, intPCorrect);
    view.appendhint(hintline(intPCorrect, intCCorrect));
}

std::string revealmessage(const GameState &state)
{
    std::string strColor1;
    std::string strColor2;
    std::string strColor3;
    color(state.intAnswer1, strColor1);
    color(state.intAnswer2, strColor2);
    color(state.intAnswer3, strColor3);
    return "The correct answer was, " + strColor1 + ", " + strColor2 + ", " + strColor3;
}

void giveup(const GameState &state, GameView &view)
{
    view.showmessage(revealmessage(state));
    view.endprogram();
}

} // namespace chromaquiz
