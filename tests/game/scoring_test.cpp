// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "enginefakes.h"
#include "scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace chromaquiz::testing {
namespace {

struct ScoreRow {
    const char *name;
    std::array<PegColor, 3> code;
    std::array<PegColor, 3> guessed;
    std::int16_t pegs;
    std::int16_t colors;
};

GameState played(const std::array<PegColor, 3> &code, const std::array<PegColor, 3> &guessed)
{
    GameState state = withcode(code[0], code[1], code[2]);
    guess(state, guessed[0], guessed[1], guessed[2]);
    return state;
}

std::int16_t pegsof(const GameState &state)
{
    std::int16_t intPCorrect = 0;
    checkpegs(state, intPCorrect);
    return intPCorrect;
}

std::int16_t colorsof(const GameState &state)
{
    std::int16_t intCCorrect = 0;
    checkcolors(state, intCCorrect);
    return intCCorrect;
}

// Rows print as their names in test listings.
void PrintTo(const ScoreRow &row, std::ostream *out)
{
    *out << row.name;
}

class Scoring : public ::testing::TestWithParam<ScoreRow> {};

TEST_P(Scoring, CountsPegsAndColours)
{
    const ScoreRow &row = GetParam();
    const GameState state = played(row.code, row.guessed);
    EXPECT_EQ(pegsof(state), row.pegs);
    EXPECT_EQ(colorsof(state), row.colors);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Scoring,
    ::testing::Values(ScoreRow{"TwoInPlace", {Yellow, Blue, Red}, {Yellow, White, Red}, 2, 2},
                      ScoreRow{"AllColoursNoneInPlace", {White, Red, Blue}, {Red, Blue, White}, 0, 3},
                      ScoreRow{"GuessRepeatsMoreThanCode", {Blue, Red, Red}, {Red, Red, Red}, 2, 2},
                      ScoreRow{"RepeatPairsOnceEach", {Red, Yellow, Yellow}, {Yellow, Red, Yellow}, 1, 3},
                      ScoreRow{"CodeRepeatsMoreThanGuess", {Green, Green, Green}, {Yellow, Green, Yellow}, 1, 1},
                      ScoreRow{"CodeRepeatFullyUsed", {Red, Blue, Blue}, {Blue, Blue, Blue}, 2, 2},
                      ScoreRow{"PairsAcrossPlaces", {Yellow, Yellow, Blue}, {Blue, Green, Yellow}, 0, 2},
                      ScoreRow{"NothingInCommon", {Red, Red, Blue}, {Yellow, Green, White}, 0, 0},
                      ScoreRow{"EqualToCode", {Green, White, Green}, {Green, White, Green}, 3, 3}),
    [](const auto &info) { return std::string(info.param.name); });

// Every code against every guess, against the definition: colours is the sum over the
// five colours of the smaller count in guess and code; pegs never exceed colours.
TEST(Scoring, AgreesWithTheDefinitionForEveryCodeAndGuess)
{
    std::array<PegColor, 3> code{};
    std::array<PegColor, 3> guessed{};
    const auto each = [](std::array<PegColor, 3> &pegs, auto &&body) {
        for (pegs[0] = 1; pegs[0] <= intColors; ++pegs[0]) {
            for (pegs[1] = 1; pegs[1] <= intColors; ++pegs[1]) {
                for (pegs[2] = 1; pegs[2] <= intColors; ++pegs[2]) {
                    body();
                }
            }
        }
    };
    each(code, [&] {
        each(guessed, [&] {
            std::int16_t expected = 0;
            for (PegColor c = 1; c <= intColors; ++c) {
                expected =
                    static_cast<std::int16_t>(expected + std::min(std::count(code.begin(), code.end(), c),
                                                                  std::count(guessed.begin(), guessed.end(), c)));
            }
            const GameState state = played(code, guessed);
            const std::int16_t colors = colorsof(state);
            const std::int16_t pegs = pegsof(state);
            ASSERT_EQ(colors, expected);
            ASSERT_LE(pegs, colors);
            ASSERT_EQ(pegs == 3, code == guessed);
        });
    });
}

TEST(Scoring, FiguresAddToWhatTheCallerPassesIn)
{
    const GameState state = played({Yellow, Blue, Red}, {Yellow, White, Red});
    std::int16_t intPCorrect = 10;
    std::int16_t intCCorrect = 20;
    checkpegs(state, intPCorrect);
    checkcolors(state, intCCorrect);
    EXPECT_EQ(intPCorrect, 12);
    EXPECT_EQ(intCCorrect, 22);
}

TEST(HintLine, IsExactWithCrLf)
{
    EXPECT_EQ(hintline(1, 2), "Pegs correct: 1 Colors Correct: 2\r\n");
    EXPECT_EQ(hintline(0, 0), "Pegs correct: 0 Colors Correct: 0\r\n");
    EXPECT_EQ(hintline(0, 3), "Pegs correct: 0 Colors Correct: 3\r\n");
}

} // namespace
} // namespace chromaquiz::testing
