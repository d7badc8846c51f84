// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "enginefakes.h"
#include "scoring.h"
#include "turnsequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chromaquiz::testing {
namespace {

using Calls = std::vector<std::string>;

const std::string hint10 = "hint: Pegs correct: 1 Colors Correct: 1\r\n";

// Code Red Blue Green; the guess Red Yellow Yellow scores 1, 1.
struct Turns : ::testing::Test {
    GameState state = withcode(Red, Blue, Green);
    RecordingView view;

    void SetUp() override { guess(state, Red, Yellow, Yellow); }
    void checkmisses(int count)
    {
        for (int i = 0; i < count; ++i) {
            checkguess(state, view);
        }
        view.calls.clear();
    }
};

TEST_F(Turns, MissesOneToEightEachAddOneHintAndNoMessage)
{
    for (std::int16_t check = 1; check <= 8; ++check) {
        checkguess(state, view);
        EXPECT_EQ(state.intGuessCount, check);
    }
    EXPECT_EQ(view.calls, Calls(8, hint10));
}

TEST_F(Turns, NinthMissWarnsBeforeItsHint)
{
    checkmisses(8);
    checkguess(state, view);
    EXPECT_EQ(view.calls, (Calls{"message: Last Guess", hint10}));
}

TEST_F(Turns, TenthMissLosesRevealsAndEndsWithoutAHint)
{
    checkmisses(9);
    checkguess(state, view);
    EXPECT_EQ(view.calls, (Calls{"message: You lose", "message: The correct answer was, Red, Blue, Green", "end"}));
}

class WinningCheck : public Turns, public ::testing::WithParamInterface<int> {};

TEST_P(WinningCheck, ShowsOnlyYouWonThenEnds)
{
    checkmisses(GetParam() - 1);
    guess(state, Red, Blue, Green);
    checkguess(state, view);
    EXPECT_EQ(view.calls, (Calls{"message: You won!", "end"}));
    EXPECT_EQ(state.intGuessCount, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AtCheck, WinningCheck, ::testing::Values(1, 9, 10));

TEST_F(Turns, SameGuessTwiceCountsTwiceWithTwoEqualLines)
{
    checkguess(state, view);
    checkguess(state, view);
    EXPECT_EQ(state.intGuessCount, 2);
    EXPECT_EQ(view.calls, (Calls{hint10, hint10}));
}

TEST_F(Turns, CheckwinDoesNothingForAMiss)
{
    checkwin(state, view);
    EXPECT_TRUE(view.calls.empty());
}

TEST(GiveUp, BeforeAnyCheckRevealsTheDrawnCodeAndEnds)
{
    ScriptedRandom random({0.0F, 0.2F, 0.4F});
    GameState state;
    newgame(state, random);
    RecordingView view;
    giveup(state, view);
    EXPECT_EQ(view.calls, (Calls{"message: The correct answer was, Yellow, Blue, Red", "end"}));
}

TEST(GiveUp, RepeatsTheNameOfARepeatedColour)
{
    RecordingView view;
    giveup(withcode(Green, Green, Green), view);
    EXPECT_EQ(view.calls, (Calls{"message: The correct answer was, Green, Green, Green", "end"}));
}

} // namespace
} // namespace chromaquiz::testing
