// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegstyle.h"

#include "contrast.h"

#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace chromaquiz {

namespace {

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
    palette.setColor(widget.backgroundRole(), inkfor(displaycolor(intColor)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace chromaquiz
