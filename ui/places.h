// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// Plain C++, so that the benchmark's bare X window can take the game's size from here too.
namespace chromaquiz {

// A rectangle in pixels at 96 dpi, within its parent's client area.
struct Place {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t height;

    // As the toolkit's own rectangle or size, which this header does not know.
    template <typename Rect> [[nodiscard]] constexpr Rect rect() const { return Rect(left, top, width, height); }
    template <typename Size> [[nodiscard]] constexpr Size size() const { return Size(width, height); }
};

// Every place of the window as its design draws it: the one table the window, its frames,
// its tests and the benchmark take them from.
namespace places {

// The window's client area.
inline constexpr Place frmChromaquiz{0, 0, 596, 312};
inline constexpr Place cmdCheckGuess{16, 16, 105, 33};
inline constexpr Place lblHints{16, 64, 169, 225};
// First to third peg.
inline constexpr std::array fraPeg{Place{192, 16, 107, 192}, Place{320, 16, 107, 192}, Place{448, 16, 107, 192}};
inline constexpr Place lblOrder{184, 216, 81, 17};
// lblO3 stands a little higher than the other two, as the layout was drawn.
inline constexpr std::array lblO{Place{200, 240, 81, 17}, Place{336, 240, 81, 17}, Place{464, 232, 81, 17}};
inline constexpr Place cmdGiveUp{384, 264, 81, 33};
inline constexpr Place cmdExit{480, 264, 81, 33};
// Within each frame, top to bottom in the order of the colour values.
inline constexpr std::array opt{Place{8, 32, 93, 18}, Place{8, 64, 89, 17}, Place{8, 96, 89, 17}, Place{8, 128, 89, 17},
                                Place{8, 160, 89, 17}};

} // namespace places

} // namespace chromaquiz
