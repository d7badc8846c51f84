// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegrandom.h"

namespace chromaquiz {

void PegRandom::seed(std::uint32_t intSeed)
{
    engine.seed(intSeed);
}

float PegRandom::next()
{
    constexpr float scale = 0x1p-24F;
    return static_cast<float>(engine() >> 8U) * scale;
}

} // namespace chromaquiz
