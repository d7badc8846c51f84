// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegstyle.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <cstdint>

namespace chromaquiz {

namespace {

// The chip behind each peg colour, by value: white or black, whichever contrasts more with
// it (WCAG 2); every peg colour reaches at least 4.58:1 on its chip.
constexpr std::array<std::uint32_t, intColors> chips{{
    0x00000000, // Yellow on black
    0x00FFFFFF, // Blue on white
    0x00FFFFFF, // Red on white
    0x00FFFFFF, // Green on white
    0x00000000, // White on black
}};

QColor frombgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFFU), static_cast<int>((bgr >> 8U) & 0xFFU),
            static_cast<int>((bgr >> 16U) & 0xFFU)};
}

} // namespace

QColor displaycolor(PegColor intColor)
{
    return frombgr(pegcolors.at(static_cast<std::size_t>(intColor - 1)).display);
}

void paintpeg(QWidget &widget, PegColor intColor)
{
    // The roles set here are all the palette holds: the widget takes the rest from its parent.
    QPalette palette;
    palette.setColor(widget.foregroundRole(), displaycolor(intColor));
    palette.setColor(widget.backgroundRole(), frombgr(chips.at(static_cast<std::size_t>(intColor - 1))));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace chromaquiz
