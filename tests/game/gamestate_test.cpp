// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "enginefakes.h"
#include "gamestate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace chromaquiz::testing {
namespace {

struct ColorRow {
    std::int16_t value;
    const char *name;
    std::uint32_t display;
};

// Rows print as their names in test listings.
void PrintTo(const ColorRow &row, std::ostream *out)
{
    *out << row.name;
}

class ColorTable : public ::testing::TestWithParam<ColorRow> {};

TEST_P(ColorTable, NameAndDisplayColourMatchTheValue)
{
    const ColorRow row = GetParam();
    std::string strColor = "unchanged";
    color(row.value, strColor);
    EXPECT_EQ(strColor, row.name);
    EXPECT_EQ(pegcolors.at(static_cast<std::size_t>(row.value - 1)).value, row.value);
    EXPECT_EQ(pegcolors.at(static_cast<std::size_t>(row.value - 1)).display, row.display);
}

INSTANTIATE_TEST_SUITE_P(Pegs, ColorTable,
                         ::testing::Values(ColorRow{1, "Yellow", 0x0000FFFF}, ColorRow{2, "Blue", 0x00C00000},
                                           ColorRow{3, "Red", 0x000000C0}, ColorRow{4, "Green", 0x00008000},
                                           ColorRow{5, "White", 0x00FFFFFF}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Color, ValueOutsideTheTableLeavesTheTextAsItWas)
{
    for (const std::int16_t value : std::initializer_list<std::int16_t>{0, 6, -1}) {
        std::string empty;
        color(value, empty);
        EXPECT_EQ(empty, "") << value;
        std::string previous = "Red";
        color(value, previous);
        EXPECT_EQ(previous, "Red") << value;
    }
}

TEST(GameState, FreshStateHoldsNoPegsAndNoChecks)
{
    const GameState state;
    for (const std::int16_t field : {state.intGuess1, state.intGuess2, state.intGuess3, state.intAnswer1,
                                     state.intAnswer2, state.intAnswer3, state.intGuessCount}) {
        EXPECT_EQ(field, 0);
    }
}

TEST(GameState, SetpegChangesOnlyItsOwnPosition)
{
    GameState state = withcode(Red, Red, Red);
    state.setpeg(2, Blue);
    EXPECT_EQ(state.intGuess1, 0);
    EXPECT_EQ(state.intGuess2, Blue);
    EXPECT_EQ(state.intGuess3, 0);
    state.setpeg(2, Red);
    state.setpeg(3, White);
    EXPECT_EQ(state.intGuess2, Red);
    EXPECT_EQ(state.intGuess3, White);
    EXPECT_EQ(state.intAnswer2, Red);
}

struct DrawRow {
    const char *name;
    float r;
    PegColor peg;
};

void PrintTo(const DrawRow &row, std::ostream *out)
{
    *out << row.name;
}

class DrawPeg : public ::testing::TestWithParam<DrawRow> {};

TEST_P(DrawPeg, MapsTheUnitIntervalOntoOneToFive)
{
    EXPECT_EQ(drawpeg(GetParam().r), GetParam().peg);
}

INSTANTIATE_TEST_SUITE_P(Edges, DrawPeg,
                         ::testing::Values(DrawRow{"Zero", 0.0F, 1},
                                           DrawRow{"JustBelowOneFifth", std::nextafter(0.2F, 0.0F), 1},
                                           DrawRow{"OneFifth", 0.2F, 2}, DrawRow{"Half", 0.5F, 3},
                                           DrawRow{"JustBelowFourFifths", std::nextafter(0.8F, 0.0F), 4},
                                           DrawRow{"LargestBelowOne", std::nextafter(1.0F, 0.0F), 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NewGame, SeedsOnceBeforeDrawingTheThreePegsInOrder)
{
    ScriptedRandom random({0.0F, std::nextafter(1.0F, 0.0F), 0.5F});
    GameState state;
    state.setpeg(1, Green);
    newgame(state, random);

    ASSERT_EQ(random.seeds.size(), 1U);
    EXPECT_EQ(random.drawsbeforeseed.front(), 0U);
    EXPECT_EQ(random.draws, 3U);
    EXPECT_EQ(state.intAnswer1, Yellow);
    EXPECT_EQ(state.intAnswer2, White);
    EXPECT_EQ(state.intAnswer3, Red);
    EXPECT_EQ(state.intGuess1, Green);
    EXPECT_EQ(state.intGuess2, 0);
    EXPECT_EQ(state.intGuessCount, 0);
}

TEST(PegRandom, ValuesStayInsideTheUnitInterval)
{
    PegRandom random;
    random.seed(7);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
    }
}

TEST(NewGame, OverManySeedsEveryColourOccursInEveryPositionAndCodesRepeatColours)
{
    std::array<std::set<PegColor>, 3> seen;
    int repeats = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        FixedSeedRandom random(seed);
        GameState state;
        newgame(state, random);
        for (const PegColor peg : {state.intAnswer1, state.intAnswer2, state.intAnswer3}) {
            ASSERT_GE(peg, 1);
            ASSERT_LE(peg, 5);
        }
        seen.at(0).insert(state.intAnswer1);
        seen.at(1).insert(state.intAnswer2);
        seen.at(2).insert(state.intAnswer3);
        if (state.intAnswer1 == state.intAnswer2 || state.intAnswer2 == state.intAnswer3 ||
            state.intAnswer1 == state.intAnswer3) {
            ++repeats;
        }
    }
    for (const auto &position : seen) {
        EXPECT_EQ(position, (std::set<PegColor>{1, 2, 3, 4, 5}));
    }
    EXPECT_GT(repeats, 0);
}

} // namespace
} // namespace chromaquiz::testing
