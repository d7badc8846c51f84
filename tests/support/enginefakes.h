// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"
#include "pegrandom.h"
#include "turnsequence.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace chromaquiz::testing {

inline constexpr PegColor Yellow = 1;
inline constexpr PegColor Blue = 2;
inline constexpr PegColor Red = 3;
inline constexpr PegColor Green = 4;
inline constexpr PegColor White = 5;

// Hands out the given values in turn and records each seed with the number of draws before it.
struct ScriptedRandom final : RandomSource {
    std::vector<float> values;
    std::size_t draws = 0;
    std::vector<std::uint32_t> seeds;
    std::vector<std::size_t> drawsbeforeseed;

    explicit ScriptedRandom(std::vector<float> v) : values(std::move(v)) {}
    void seed(std::uint32_t intSeed) override
    {
        seeds.push_back(intSeed);
        drawsbeforeseed.push_back(draws);
    }
    float next() override { return values.at(draws++); }
};

// The game's own generator, with the clock's seed replaced by a fixed one.
struct FixedSeedRandom final : RandomSource {
    PegRandom real;
    std::uint32_t fixed;

    explicit FixedSeedRandom(std::uint32_t intSeed) : fixed(intSeed) {}
    void seed(std::uint32_t /*clock*/) override { real.seed(fixed); }
    float next() override { return real.next(); }
};

// Records every call in order; its endprogram returns, so anything the engine did
// after it would show up in the record.
struct RecordingView final : GameView {
    std::vector<std::string> calls;

    void showmessage(const std::string &strMessage) override { calls.push_back("message: " + strMessage); }
    void appendhint(const std::string &strLine) override { calls.push_back("hint: " + strLine); }
    void endprogram() override { calls.emplace_back("end"); }
};

inline GameState withcode(PegColor a1, PegColor a2, PegColor a3)
{
    GameState state;
    state.intAnswer1 = a1;
    state.intAnswer2 = a2;
    state.intAnswer3 = a3;
    return state;
}

inline void guess(GameState &state, PegColor g1, PegColor g2, PegColor g3)
{
    state.setpeg(1, g1);
    state.setpeg(2, g2);
    state.setpeg(3, g3);
}

} // namespace chromaquiz::testing
