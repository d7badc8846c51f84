#include "turnsequence.h"

#include "scoring.h"

namespace chromaquiz {

void checkwin(const GameState &state, GameView &view)
{
    if (state.guessmatches()) {
        view.showmessage("You won!");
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
        view.showmessage("Last Guess");
    }
    if (state.intGuessCount == intMaxChecks) {
        view.showmessage("You lose");
        giveup(state, view);
        return;
    }
    std::int16_t intCCorrect = 0;
    checkcolors(state, intCCorrect);
    std::int16_t intPCorrect = 0;
    checkpegs(state, intPCorrect);
    view.appendhint(hintline(intPCorrect, intCCorrect));
}

void giveup(const GameState &state, GameView &view)
{
    std::string strColor1;
    std::string strColor2;
    std::string strColor3;
    color(state.intAnswer1, strColor1);
    color(state.intAnswer2, strColor2);
    color(state.intAnswer3, strColor3);
    view.showmessage("The correct answer was, " + strColor1 + ", " + strColor2 + ", " + strColor3);
    view.endprogram();
}

} // namespace chromaquiz
