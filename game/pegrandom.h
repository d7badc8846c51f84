// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <random>

namespace chromaquiz {

// The game's own random source.
class PegRandom final : public RandomSource {
public:
    void seed(std::uint32_t intSeed) override;
    // 24 random bits scaled by 2^-24: every value is exact and the largest is below 1,
    // which std::generate_canonical<float> does not promise.
    float next() override;

private:
    std::mt19937 engine;
};

} // namespace chromaquiz
